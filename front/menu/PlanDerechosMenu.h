#pragma once
// What the user's rights do to the main frame's menu and button panel,
// worked out as data: the frame applies the changes in order to the controls
// as they stand (a run starts from the visibility left by earlier runs).
#include "common/data/tables/SECUSUML.h"

#include <QString>
#include <set>
#include <vector>

namespace admin {

struct VisibilityChange {
    int feq;
    bool shown;
    bool operator==(const VisibilityChange&) const = default;
};

// What the rules read besides the user's own record.
struct RightsInputs {
    Byte impFiscal = 0;    // GLO::IMPFISCAL: the station has a fiscal printer
    Byte actMsn = 0;       // DCT::ACT_MSN: the company sends text messages
    Byte language = 0;     // DCT::LANGUAGE
    QString nomCat1, nomCat2, nomCat3;   // DCT::NOMCAT1..3
};

struct RightsPlan {
    std::vector<VisibilityChange> changes;
    std::set<int> takenKeys;                        // 2 for F2 ... 9 for F9
    std::vector<std::pair<int, QString>> captions;  // control, new caption
    Byte cambiaFecCierreD = 0;                      // DCT::CAMBIAFECCIERRED and "MODFECCD"

    // The control's visibility after the plan, given the one it had before.
    bool ShownAfter(int feq, bool shownBefore) const;
};

RightsPlan PlanDerechosMenu(const SECUSUML& user, const RightsInputs& inputs);

// Every command and panel control that a right can hide. When the user's
// record cannot be read they all stay hidden: rights fail closed.
const std::vector<int>& RightsControlledControls();

}  // namespace admin

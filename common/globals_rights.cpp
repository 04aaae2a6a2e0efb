#include "common/globals_rights.h"

// The globals that globals_rights.h declares: its lists hold texts and
// decimals (common/globals.h says why those are defined here).
#define MERIDAN_DEFINE_GLOBAL(Type, Name) Type Name{};

namespace DCT {
DCT_RIGHTS_BEFORE_CASH(MERIDAN_DEFINE_GLOBAL)
DCT_RIGHTS_AFTER_CASH(MERIDAN_DEFINE_GLOBAL)
}  // namespace DCT

namespace GLO {
GLO_USER_OPTIONS_SAME_NAME(MERIDAN_DEFINE_GLOBAL)
Dec<15, 2> CLIRAPMTOCRED;
CString<5> CLIRAPCODZONA;
CString<26> CLIRAPTIPOCLIEN;
}  // namespace GLO

#undef MERIDAN_DEFINE_GLOBAL

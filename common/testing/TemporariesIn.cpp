#include "common/testing/TemporariesIn.h"

#include <QFile>
#include <QtGlobal>

TemporariesIn::TemporariesIn(const QString& folder)
    : wasSet_(qEnvironmentVariableIsSet("TMPDIR")), previous_(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(folder));
}

TemporariesIn::~TemporariesIn() {
    if (wasSet_) qputenv("TMPDIR", previous_);
    else qunsetenv("TMPDIR");
}

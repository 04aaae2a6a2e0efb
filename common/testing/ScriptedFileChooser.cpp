/*
 * Registers itself as the file chooser for its lifetime; a request with no answer left fails the
 * test and counts as a cancel.
 */
#include "common/testing/ScriptedFileChooser.h"

#include <gtest/gtest.h>

ScriptedFileChooser::ScriptedFileChooser() { FileChooser::Install(this); }
ScriptedFileChooser::~ScriptedFileChooser() { FileChooser::Install(nullptr); }

QString ScriptedFileChooser::Choose(const FileRequest& request) {
    // Recorded even when no answer is left.
    requests_.push_back(request);
    if (answers_.isEmpty()) {
        ADD_FAILURE() << "A file dialog \"" << request.title.toStdString() << "\" opened and no answer was scripted";
        return QString();
    }
    return answers_.takeFirst();
}

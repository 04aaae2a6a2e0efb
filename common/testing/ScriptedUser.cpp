/*
 * Builds scripts as lists of deferred steps and plays them on windows as they open. The Script
 * methods only append lambdas through Do; Opened takes the oldest script queued under the window's
 * name and posts Play, which runs the steps with Settle after each and then leaves Watch to end a
 * window that stays open. scripts_ holds what is still to be played, open_ the windows now open. A
 * script has to be queued before its window opens, and the user has to outlive the windows, since
 * the posted callbacks hold a pointer to it.
 */
#include "common/testing/ScriptedUser.h"

#include "common/testing/ManualTimerSource.h"
#include "common/testing/ScreenFit.h"
#include "common/testing/Screenshot.h"
#include "common/ui/BrowseView.h"
#include "common/ui/WindowManager.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::string Describe(WindowManager& window, int feq) {
    return "window " + ScriptName(window).toStdString() + ", control " + std::to_string(feq);
}

// The control a person could use now: present, shown and enabled.
Control* Usable(WindowManager& window, int feq) {
    Control* control = window.Window().Find(feq);
    if (!control) {
        ADD_FAILURE() << "No such control: " << Describe(window, feq);
        return nullptr;
    }
    // A menu item is judged by its menus, since it is an action and not a widget with a visible or
    // enabled state of its own here.
    const bool reachable = control->Action() ? window.Window().Menus().Reachable(feq)
                                             : control->Widget() && control->Widget()->isVisible() &&
                                                   control->Widget()->isEnabled();
    if (!reachable) {
        ADD_FAILURE() << "Control hidden or disabled, a person could not use it: " << Describe(window, feq);
        return nullptr;
    }
    return control;
}

// The window as the desktop delivers to it: what the window system sends
// goes through Qt's shortcuts and modality, so a window that another one
// blocks does not get it.
QWindow* DesktopWindow(WindowManager& window) {
    QWindow* handle = window.Window().windowHandle();
    if (!handle) ADD_FAILURE() << "Window " << ScriptName(window).toStdString() << " is not on the screen";
    return handle;
}

// Mouse events are sent to the top-level window, so the point has to be in its coordinates, not
// the control's.
QPoint CentreIn(WindowManager& window, QWidget* target) {
    return target->mapTo(&window.Window(), target->rect().center());
}

QWidget* MouseTarget(WindowManager& window, int feq) {
    if (feq == 0) return &window.Window();
    Control* control = Usable(window, feq);
    return control ? control->Widget() : nullptr;
}

// Lets the window handle what the last step caused.
void Settle(WindowManager& window) {
    // Handling one event can post others, hence several rounds; the count is bounded so that a
    // window which keeps posting cannot hold the script here.
    for (int round = 0; round < 3 && !window.Ending(); ++round) {
        QCoreApplication::processEvents();
        window.Flush();
    }
}

// The control reached as Tab or an Alt letter brings a person there: an
// entry then selects its own text, as it does for them. The control that
// has the focus already keeps it as it is, cursor and selection alike.
void Reach(WindowManager& window, int feq) {
    Control* control = Usable(window, feq);
    QWidget* widget = control ? control->Widget() : nullptr;
    if (widget && !widget->hasFocus()) widget->setFocus(Qt::TabFocusReason);
}

// Made on first use, shared by later tests and never deleted, so its destructor cannot run after
// the QApplication has gone.
QWidget& Elsewhere() {
    static QWidget* other = [] {
        auto* widget = new QWidget;
        widget->setWindowTitle(QStringLiteral("Otra ventana"));
        widget->resize(120, 60);
        return widget;
    }();
    return *other;
}

}  // namespace

QString ScriptName(WindowManager& window) {
    return window.ProcedureName().isEmpty() ? window.Window().Title() : window.ProcedureName();
}

// The window handles the arrival before the first key, as it does before a
// person's first key.
Script& Script::Type(int feq, const QString& text) {
    Focus(feq);
    return TypeKeys(text);
}

Script& Script::Press(int feq) {
    // The control is looked up when the step is played, not when the script is written: it may not
    // exist yet. The lambda keeps feq by value because this call has long returned by then.
    return Do([feq](WindowManager& window) {
        Control* control = Usable(window, feq);
        if (!control) return;
        if (QAction* action = control->Action()) {
            action->trigger();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control->Widget())) {
            // click() does not move the focus as a mouse does. Without this line the entry being
            // left would keep the focus and its leaving would not be handled before the press.
            if (button->focusPolicy() & Qt::ClickFocus) button->setFocus(Qt::MouseFocusReason);
            button->click();
        } else if (QWindow* handle = DesktopWindow(window)) {
            QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, CentreIn(window, control->Widget()));
        }
    });
}

Script& Script::Focus(int feq) {
    return Do([feq](WindowManager& window) { Reach(window, feq); });
}

Script& Script::PickRow(int feq, int row) {
    return Do([feq, row](WindowManager& window) {
        Control* control = Usable(window, feq);
        auto* view = control ? qobject_cast<QAbstractItemView*>(control->Widget()) : nullptr;
        // Rows count from 0: in a list of 3, row 2 can be picked and row 3 fails the test.
        if (!view || !view->model() || row >= view->model()->rowCount()) {
            ADD_FAILURE() << "No row " << row << " to pick: " << Describe(window, feq);
            return;
        }
        view->setFocus(Qt::MouseFocusReason);
        view->setCurrentIndex(view->model()->index(row, 0));
    });
}

Script& Script::Drag(int fromFeq, int row, int toFeq) {
    // A step of its own, so the window has handled the new highlight before the source is asked
    // for its data.
    PickRow(fromFeq, row);
    return Do([fromFeq, toFeq](WindowManager& window) {
        Control* from = Usable(window, fromFeq);
        Control* to = Usable(window, toFeq);
        auto* source = from ? qobject_cast<BrowseView*>(from->Widget()) : nullptr;
        auto* target = to ? qobject_cast<BrowseView*>(to->Widget()) : nullptr;
        if (!source || !target) {
            ADD_FAILURE() << "No lists to drag between: " << Describe(window, fromFeq) << " -> "
                          << Describe(window, toFeq);
            return;
        }
        // The events below carry only a bare pointer to the data, so it is owned here until both
        // have been delivered.
        std::unique_ptr<QMimeData> data(source->DragData());
        const QPoint at = target->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &enter);
        if (!enter.isAccepted()) return;   // the list refuses what is dragged: nothing is dropped
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target->viewport(), &drop);
    });
}

Script& Script::OpenRow(int feq, int row) {
    PickRow(feq, row);
    return Do([feq, row](WindowManager& window) {
        // Plain Find is enough: the PickRow step before this one has already reported a control
        // that is missing or out of reach.
        Control* control = window.Window().Find(feq);
        auto* view = control ? qobject_cast<QAbstractItemView*>(control->Widget()) : nullptr;
        // The signal is emitted directly, with no mouse event, so what covers the row on the
        // screen plays no part.
        if (view && view->model()) emit view->doubleClicked(view->model()->index(row, 0));
    });
}

Script& Script::Key(int key) {
    return Do([key](WindowManager& window) {
        // Splits a combined value such as Ctrl+S into the key and its modifiers, which keyClick
        // takes apart.
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        if (QWindow* handle = DesktopWindow(window))
            QTest::keyClick(handle, combination.key(), combination.keyboardModifiers());
    });
}

// Each key is handled before the next, as the window handles a person's.
Script& Script::TypeKeys(const QString& text) {
    return Do([text](WindowManager& window) {
        QWindow* handle = DesktopWindow(window);
        for (QChar letter : text) {
            // Asked before each letter, since the previous key may have ended the window; the
            // letters left are then dropped.
            if (!handle || window.Ending()) return;
            if (letter == QLatin1Char('\n')) {
                QTest::keyClick(handle, Qt::Key_Return);
            } else {
                // Qt numbers the keys of Latin-1 letters by their capital.
                const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
                // The text carries the case: 'a' and 'A' both go as Qt::Key_A, with "a" or "A" as
                // text and no Shift.
                QTest::sendKeyEvent(QTest::Click, handle, key, QString(letter), Qt::NoModifier);
            }
            Settle(window);
        }
    });
}

Script& Script::Click(int feq, Qt::MouseButton button) {
    return Do([feq, button](WindowManager& window) {
        QWidget* target = MouseTarget(window, feq);
        QWindow* handle = target ? DesktopWindow(window) : nullptr;
        if (handle) QTest::mouseClick(handle, button, Qt::NoModifier, CentreIn(window, target));
    });
}

Script& Script::DoubleClick(int feq) {
    return Do([feq](WindowManager& window) {
        QWidget* target = MouseTarget(window, feq);
        QWindow* handle = target ? DesktopWindow(window) : nullptr;
        if (handle) QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, CentreIn(window, target));
    });
}

Script& Script::WaitActive() {
    return Do([](WindowManager& window) {
        QWindow* handle = window.Window().windowHandle();
        // qWaitFor handles events while it waits, so the activation can arrive; a window without a
        // handle fails once the time is up.
        const bool active = QTest::qWaitFor([handle] { return handle && QGuiApplication::focusWindow() == handle; });
        if (!active)
            ADD_FAILURE() << "Window " << ScriptName(window).toStdString()
                          << " never became the active window: the desktop would send its keys elsewhere";
    });
}

Script& Script::TakeFocusAway() {
    return Do([](WindowManager&) {
        QWidget& other = Elsewhere();
        other.show();
        other.activateWindow();
        // activateWindow only asks the window system; this tells Qt itself, so the focus moves
        // even where no window manager answers.
        QApplication::setActiveWindow(&other);
    });
}

Script& Script::Advance(int milliseconds) {
    return Do([milliseconds](WindowManager&) {
        ManualTimerSource* timers = ManualTimerSource::Installed();
        if (!timers) {
            ADD_FAILURE() << "Advance needs the test's timer source (WindowTest installs it)";
            return;
        }
        timers->Advance(milliseconds);
    });
}

Script& Script::Close() {
    return Do([](WindowManager& window) { window.Window().close(); });
}

Script& Script::Screenshot(const QString& name) {
    // The result is dropped on purpose: Save answers false when pictures are off, which is no
    // failure of the test.
    return Do([name](WindowManager& window) { Screenshot::Save(&window.Window(), name); });
}

Script& Script::ScreenPicture(const QString& name) {
    return Do([name](WindowManager&) { Screenshot::SaveScreen(name); });
}

Script& Script::Do(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedUser::ScriptedUser() { WindowObserver::Install(this); }

ScriptedUser::~ScriptedUser() {
    WindowObserver::Install(nullptr);
    // Elsewhere makes its widget here if no step has used it, so the user must be destroyed while
    // the QApplication still lives.
    Elsewhere().hide();
    for (const auto& [window, scripts] : scripts_) {
        if (!scripts.empty())
            ADD_FAILURE() << scripts.size() << " script(s) for window " << window.toStdString() << " never ran";
    }
}

// The reference stays good while more scripts are queued, as a deque does not move its elements
// when it grows at the end; it ends when Opened takes the script.
Script& ScriptedUser::When(const QString& window) { return scripts_[window].emplace_back(); }

void ScriptedUser::Opened(WindowManager& window) {
    const QString name = ScriptName(window);
    opened_.append(name);
    open_.insert(&window);
    EXPECT_TRUE(FitsSmallScreen(window.Window())) << "opening " << name.toStdString();
    auto found = scripts_.find(name);
    if (found == scripts_.end() || found->second.empty()) {
        ADD_FAILURE() << "Window " << name.toStdString() << " opened and no script says what to do in it";
        window.End();
        return;
    }
    // Copied before the pop destroys the original; the lambda below then keeps its own copy until
    // the steps have run.
    const Script script = found->second.front();
    found->second.pop_front();
    // Played from the window's own loop, once the opening has been handled.
    QTimer::singleShot(0, &window.Window(), [this, &window, script] { Play(window, script); });
}

void ScriptedUser::Play(WindowManager& window, const Script& script) {
    const auto& steps = script.Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A window that ends during the second of 5 steps is caught here at i = 2 and reported
        // with 3 left. Ending during the last step is the normal way out and reports nothing.
        if (window.Ending()) {
            ADD_FAILURE() << "Window " << ScriptName(window).toStdString() << " closed with " << steps.size() - i
                          << " step(s) of its script left";
            return;
        }
        steps[i](window);
        // The step may have closed the window; Closed has then taken it out of open_, and it is
        // not flushed.
        if (open_.count(&window)) Settle(window);
    }
    if (!window.Ending()) Watch(window);
}

void ScriptedUser::Watch(WindowManager& window) {
    // The wait, 3000 ms by default, counts from the end of the script. With the window as context
    // object, Qt drops the callback if that is destroyed first.
    QTimer::singleShot(patienceSeconds_ * 1000, &window.Window(), [this, &window] {
        // open_ is asked first because it compares only the address; Ending is called on a window
        // known to be open.
        if (!open_.count(&window) || window.Ending()) return;
        ADD_FAILURE() << "Window " << ScriptName(window).toStdString()
                      << " is still open after its script ended; nobody would close it";
        window.End();
    });
}

// Play and Watch rely on this removal to tell that a window they still refer to has closed.
void ScriptedUser::Closed(WindowManager& window) { open_.erase(&window); }

#include "common/testing/XDesktop.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>
#include <xcb/xtest.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace XDesktop {
namespace {

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The window's ancestor that is a child of the root: the frame the window
// manager put it in, which it stacks.
xcb_window_t TopLevel(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
        if (!tree || tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

// Notes the release of a mouse button that reaches this program, as core
// or as input-extension event.
class ReleaseWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & ~0x80;
        constexpr int kInputButtonRelease = 5;
        if (kind == XCB_BUTTON_RELEASE ||
            (kind == XCB_GE_GENERIC &&
             reinterpret_cast<const xcb_ge_generic_event_t*>(event)->event_type == kInputButtonRelease))
            released = true;
        return false;
    }
    bool released = false;
};

// The server's atom named `name`; none when nobody has named it yet.
xcb_atom_t ExistingAtom(xcb_connection_t* connection, std::string_view name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.data()), nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The key that types `keysym` on the server's keyboard; 0 for none.
xcb_keycode_t KeyOf(xcb_connection_t* connection, unsigned keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count),
                                       nullptr),
        &std::free);
    if (!mapping) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int key = 0; key < count; ++key)
        for (int level = 0; level < perKey; ++level)
            if (symbols[key * perKey + level] == keysym) return xcb_keycode_t(setup->min_keycode + key);
    return 0;
}

}  // namespace

unsigned XWindow(const QWidget& window) { return static_cast<unsigned>(window.winId()); }

unsigned TransientFor(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) return 0;
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, XWindow(window), XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) return 0;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

QString TitleBar(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    if (!connection) return {};
    const xcb_atom_t name = ExistingAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = ExistingAtom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return {};
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, XWindow(window), name, utf8, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                             xcb_get_property_value_length(reply.get()));
}

void MovePointer(QPoint at) {
    xcb_connection_t* connection = Connection();
    if (!connection) return;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, Root(connection),
                        static_cast<int16_t>(at.x()), static_cast<int16_t>(at.y()), 0);
    xcb_flush(connection);
}

bool PressTogether(std::initializer_list<unsigned> keysyms) {
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    std::vector<xcb_keycode_t> keys;
    for (const unsigned keysym : keysyms) {
        const xcb_keycode_t key = KeyOf(connection, keysym);
        if (key == 0) return false;
        keys.push_back(key);
    }
    for (const xcb_keycode_t key : keys)
        xcb_test_fake_input(connection, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key)
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, *key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

bool Click(QPoint at) {
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    ReleaseWatch watch;
    qGuiApp->installNativeEventFilter(&watch);
    MovePointer(at);
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, XCB_BUTTON_INDEX_1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    const bool received = QTest::qWaitFor([&watch] { return watch.released; });
    qGuiApp->removeNativeEventFilter(&watch);
    // What the program asked of the server on the click (taking the
    // keyboard) has been done once the server answers a later request.
    QCoreApplication::processEvents();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents();
    return received;
}

QPoint UncoveredPoint(const QWidget& caller, const QWidget& over) {
    const QRect inside(caller.mapToGlobal(QPoint(0, 0)), caller.size());
    const QRect covered = over.frameGeometry();
    const QRect spots = inside.adjusted(12, 12, -12, -12);
    for (const QPoint spot : {spots.topLeft(), spots.topRight(), spots.bottomLeft(), spots.bottomRight()}) {
        if (!covered.contains(spot)) return spot;
    }
    return inside.topLeft();
}

bool StackedAbove(const QWidget& upper, const QWidget& lower) {
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    const xcb_window_t upperFrame = TopLevel(connection, XWindow(upper));
    const xcb_window_t lowerFrame = TopLevel(connection, XWindow(lower));
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, Root(connection)), nullptr), &std::free);
    if (!tree) return false;
    // The root's children, bottom first.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const std::vector<xcb_window_t> stack(children, children + xcb_query_tree_children_length(tree.get()));
    const auto upperAt = std::find(stack.begin(), stack.end(), upperFrame);
    const auto lowerAt = std::find(stack.begin(), stack.end(), lowerFrame);
    return upperAt != stack.end() && lowerAt != stack.end() && upperAt > lowerAt;
}

PointerReader::PointerReader() : connection_(xcb_connect(nullptr, nullptr)) {
    // The server tells the pointer's picture only to a client that said
    // which version of the extension it speaks.
    std::free(xcb_xfixes_query_version_reply(connection_, xcb_xfixes_query_version(connection_, 4, 0), nullptr));
}

PointerReader::~PointerReader() { xcb_disconnect(connection_); }

Pointer PointerReader::Read() {
    std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, decltype(&std::free)> image(
        xcb_xfixes_get_cursor_image_reply(connection_, xcb_xfixes_get_cursor_image(connection_), nullptr), &std::free);
    if (!image) return {};
    const QImage picture(reinterpret_cast<const uchar*>(xcb_xfixes_get_cursor_image_cursor_image(image.get())),
                         image->width, image->height, QImage::Format_ARGB32_Premultiplied);
    return {picture.copy(), QPoint(image->xhot, image->yhot)};
}

}  // namespace XDesktop

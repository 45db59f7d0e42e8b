#include "engine/platform/web/browser_notifications.h"

#include <emscripten.h>

#include <fmt/format.h>

#include "engine/log/log.h"

namespace Engine::Platform {

namespace {

// The pending ones are the page's timers, by id; a new one of an id replaces the old.
// clang-format off: the body is JavaScript.
EM_JS(void, kiln_notify_later, (const char* title, const char* body, int id, int delayMs), {
    const heading = UTF8ToString(title);
    const text = UTF8ToString(body);
    const pending = (Module.pendingNotifications = Module.pendingNotifications || {});
    clearTimeout(pending[id]);
    if (typeof Notification == 'undefined') {
        console.warn('Notifications: this browser has none');
        return;
    }
    const show = function() {
        delete pending[id];
        if (Notification.permission == 'granted')
            new Notification(heading, {body : text, tag : 'kiln-' + id});
    };
    if (Notification.permission == 'default')
        Notification.requestPermission().catch(
            function(error) { console.warn('Notifications: ' + error); });
    pending[id] = setTimeout(show, delayMs);
});
// clang-format on

// clang-format off: the body is JavaScript.
EM_JS(void, kiln_cancel_notification, (int id), {
    const pending = Module.pendingNotifications || {};
    clearTimeout(pending[id]);
    delete pending[id];
});
// clang-format on

}  // namespace

void BrowserNotifications::SetLocalNotification(const std::string& title,
                                                const std::string& subtitle,
                                                const std::string& message, int id,
                                                int delaySeconds) {
    const std::string body = subtitle.empty() ? message : subtitle + "\n" + message;
    Log::Info(fmt::format("Notifications: {} in {} s while the page stays open", id, delaySeconds));
    kiln_notify_later(title.c_str(), body.c_str(), id, delaySeconds * 1000);
}

void BrowserNotifications::CancelNotifications(int id) {
    kiln_cancel_notification(id);
}

}  // namespace Engine::Platform

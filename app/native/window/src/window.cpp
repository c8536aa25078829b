/*
 * Runs the desktop window on GTK and WebKit: it serves the built-in page over a private URI
 * scheme, passes the page's calls to the configured command handler and sends replies and events
 * back. Everything in Window runs on the main thread without locks; other threads get there
 * through run_on_main, and the Shell's dialogs make a worker wait for the answer. Events queue
 * from the start of a load until the page's first call. Closing, signals and the shell's exit all
 * end in Window::exit, or in a bare process exit when there is no window.
 */
#include "window.hpp"

#include <chrono>
#include <cstdio>
#include <deque>
#include <thread>
#include <vector>
#include <future>
#include <optional>
#include <utility>

#include <csignal>

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include "crewlark/app/save_name.hpp"
#include "call.hpp"
#include "identity.hpp"
#include "page.hpp"

namespace crewlark::window {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kMinWidth = 960;
constexpr int kMinHeight = 640;
// GTK reports a drag leaving just before its drop; a leave not followed by a drop or a return
// within this time is a real leave.
constexpr guint kLeaveHoldMs = 150;
// The page's process ending twice within this time is no passing accident: the user is offered
// to save before the page is shown again.
constexpr auto kPageEndsAgain = std::chrono::seconds(60);

// Unpacks the heap-held task that run_on_main handed to GLib. G_SOURCE_REMOVE makes it run once;
// the task itself is freed by delete_task, not here.
gboolean run_task(gpointer data) {
    (*static_cast<std::function<void()>*>(data))();
    return G_SOURCE_REMOVE;
}

// GLib calls this once it is finished with the task, so ownership passes from run_on_main's `new`
// to here and no caller frees anything.
void delete_task(gpointer data) {
    delete static_cast<std::function<void()>*>(data);
}

std::string page_address() {
    return std::string(page::kOrigin) + "/index.html";
}

// The slash is part of the prefix on purpose: without it an address whose host merely begins with
// the same characters as the page's origin would pass. A null address, as a view has before its
// first load, counts as foreign.
bool own_page(const char* uri) {
    const std::string prefix = std::string(page::kOrigin) + "/";
    return uri != nullptr && std::string_view(uri).starts_with(prefix);
}

// The pixbuf does not copy the pixels and gets no release function, so they are static and outlive
// each pixbuf made here. Rows are packed RGBA, four bytes a pixel, hence the row length of
// kIconSize * 4.
GdkPixbuf* icon_pixbuf() {
    static const auto pixels = identity::icon_rgba();
    return gdk_pixbuf_new_from_data(pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, identity::kIconSize,
                                    identity::kIconSize, identity::kIconSize * 4, nullptr, nullptr);
}

}  // namespace

// Safe to call from any thread. On the thread that owns the main context the task runs at once,
// before this returns; from another thread it is queued and this returns without waiting. Callers
// must therefore cope with both orders.
void run_on_main(std::function<void()> task) {
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, run_task, new std::function<void()>(std::move(task)),
                               delete_task);
}

// The window, its web view and the bridge's state; lives until the process ends.
class Window {
public:
    explicit Window(Config config) : config_(std::move(config)) {}

    std::optional<std::string> build();
    void push_event(std::string name, std::string payload);
    void exit(int status);
    GtkWindow* gtk_window() const { return window_; }

private:
    static void serve(WebKitURISchemeRequest* request, gpointer self);
    static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                               gpointer self);
    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self);
    // Returning no view refuses each request of the page to open a new window.
    static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }
    static void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer self);
    static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
    static gboolean on_drag_motion(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer self);
    static void on_drag_leave(GtkWidget*, GdkDragContext*, guint, gpointer self);
    static gboolean on_drag_drop(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time, gpointer self);
    static void on_drag_data(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
                             guint time, gpointer self);
    static gboolean on_leave_due(gpointer self);
    static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self);

    // Shows the page afresh: its first command brings the current check back from the state.
    void reload_page();
    // The page ended twice within a minute: a native dialog offers to save the check.
    void offer_save_after_page_end();
    // Closing with unsaved work: "Save this check before closing?".
    void ask_before_closing();
    // Saves on a worker thread; then, on the main thread, shows the outcome and runs `after` with
    // whether the check is now in a file.
    void save_then(std::function<void(bool saved)> after);
    void show_message(const std::string& text);

    void deliver(const std::string& name, const std::string& payload);
    // Events wait from the start of each page load until the page's first command.
    void page_listens();
    void answer(WebKitScriptMessageReply* reply, JSCContext* context, bool ok, const std::string& text);

    Config config_;
    GtkWindow* window_ = nullptr;
    WebKitWebView* view_ = nullptr;
    // True from the page's first command until the next load starts or its process ends; while
    // false, push_event queues instead of delivering.
    bool listening_ = false;
    // Name and JSON payload of events pushed while no page listens, oldest first; page_listens
    // empties it in that order.
    std::deque<std::pair<std::string, std::string>> pending_events_;
    drops::LeaveHold leave_hold_;
    // Source id of the pending leave timer, 0 when none. on_leave_due must reset it, since
    // removing a source that has already gone makes GLib complain.
    guint leave_timer_ = 0;
    // Set once by exit(); it stops a second exit and keeps the end of the page's process during
    // shutdown from starting a reload.
    bool exiting_ = false;
    bool asking_ = false;  // a close or page-end dialog is up
    // When the page's process last ended; empty until that happens for the first time.
    std::optional<std::chrono::steady_clock::time_point> page_ended_;
};

// Builds in a fixed order: context and scheme, bridge, settings, view, window, drag handling, and
// the load last. Returns the error text when the data folder cannot be created, in which case
// neither view_ nor window_ is set; otherwise returns nothing and the window is showing.
std::optional<std::string> Window::build() {
    std::error_code ec;
    std::filesystem::create_directories(config_.data_folder, ec);
    if (ec) return "cannot create the web view's data folder " + config_.data_folder.string() + ": " + ec.message();

    // Private browsing: cookies, caches and page storage live in memory only.
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
    // The context keeps its own reference to the data manager, so ours is dropped at once. The
    // same pattern follows below for the context, content manager and settings after the view has
    // taken them.
    WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
    g_object_unref(data);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(context, std::string(page::kScheme).c_str(), serve, this, nullptr);
    // WebKit has no opinion of a custom scheme, so it is told that this one counts as secure, as
    // https does, and that cross-origin requests to it may be made.
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, std::string(page::kScheme).c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, std::string(page::kScheme).c_str());

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    const std::string handler(page::kMessageHandler);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, handler.c_str(), nullptr);
    // The handler name is the signal's detail, so on_message runs just for messages posted to this
    // handler. It must match the name registered in the line before.
    g_signal_connect(content, ("script-message-with-reply-received::" + handler).c_str(), G_CALLBACK(on_message),
                     this);
    const std::string bridge(page::bridge_script());
    // Injected at document start, the bridge exists before any script of the page runs and can be
    // used by the first of them. Frames inside the page do not get it.
    WebKitUserScript* script =
        webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                         content, "settings", settings, nullptr));
    g_object_unref(context);
    g_object_unref(content);
    g_object_unref(settings);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);

    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    const std::string title(identity::kProductName);
    gtk_window_set_title(window_, title.c_str());
    gtk_window_set_default_size(window_, kWidth, kHeight);
    GdkGeometry geometry{};
    geometry.min_width = kMinWidth;
    geometry.min_height = kMinHeight;
    gtk_window_set_geometry_hints(window_, nullptr, &geometry, GDK_HINT_MIN_SIZE);
    GdkPixbuf* icon = icon_pixbuf();
    gtk_window_set_icon(window_, icon);
    g_object_unref(icon);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "delete-event", G_CALLBACK(on_delete), this);

    // The web view would navigate to a dropped file; the window takes file drops instead.
    gtk_drag_dest_unset(GTK_WIDGET(view_));
    // GTK's struct wants a non-const string although it does not write to it, hence the cast.
    static GtkTargetEntry targets[] = {{const_cast<gchar*>("text/uri-list"), 0, 0}};
    // With no default behaviours GTK does nothing by itself: on_drag_motion must give the drag
    // status, on_drag_drop must ask for the data, and each drop must be closed with
    // gtk_drag_finish, or the drag source is left waiting.
    gtk_drag_dest_set(GTK_WIDGET(window_), GtkDestDefaults(0), targets, 1, GDK_ACTION_COPY);
    g_signal_connect(window_, "drag-motion", G_CALLBACK(on_drag_motion), this);
    g_signal_connect(window_, "drag-leave", G_CALLBACK(on_drag_leave), this);
    g_signal_connect(window_, "drag-drop", G_CALLBACK(on_drag_drop), this);
    g_signal_connect(window_, "drag-data-received", G_CALLBACK(on_drag_data), this);

    // By now the scheme, the bridge script and the signal handlers are in place; a load started
    // earlier could miss them.
    webkit_web_view_load_uri(view_, page_address().c_str());
    gtk_widget_show_all(GTK_WIDGET(window_));
    return std::nullopt;
}

// Answers one request for a page file. The lookup yields an asset for whatever path is asked, so
// there is no not-found answer here; the one failure reported is an asset that does not unpack.
void Window::serve(WebKitURISchemeRequest* request, gpointer) {
    const page::Asset& asset = page::lookup(webkit_uri_scheme_request_get_path(request));
    auto bytes = page::unpack(asset);
    if (!bytes) {
        GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_INVALID_DATA, "a page file is damaged");
        webkit_uri_scheme_request_finish_error(request, error);
        g_error_free(error);
        return;
    }
    const auto size = static_cast<gssize>(bytes->size());
    // The data is copied into the GBytes, and the stream and response each hold their own
    // reference, so `bytes` and the local references can go while WebKit is still reading.
    GBytes* body = g_bytes_new(bytes->data(), bytes->size());
    GInputStream* stream = g_memory_input_stream_new_from_bytes(body);
    g_bytes_unref(body);
    WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
    g_object_unref(stream);
    const std::string content_type(asset.content_type);
    webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
    webkit_uri_scheme_response_set_status(response, 200, nullptr);
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    // The policy governs a document, so it is sent with HTML and left off scripts, styles and
    // images.
    if (content_type.starts_with("text/html")) {
        soup_message_headers_append(headers, "Content-Security-Policy", page::content_security_policy().c_str());
    }
    // The headers replace the response's own, so the content type goes among them too; without it
    // the refusal to guess types would drop the style sheet.
    soup_message_headers_append(headers, "Content-Type", content_type.c_str());
    soup_message_headers_append(headers, "X-Content-Type-Options", "nosniff");
    // The response takes ownership of the headers, so they are not released here, unlike the
    // response itself below.
    webkit_uri_scheme_response_set_http_headers(response, headers);
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
}

// Receives one call from the page, checks where it came from, and passes it to the configured
// handler. The reply may come later and from another thread; until then the references taken below
// keep it open. TRUE tells WebKit that the message is handled, also when it is refused.
gboolean Window::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                            gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    JSCContext* context = jsc_value_get_context(value);
    // Only the application's own page may call commands.
    if (!own_page(webkit_web_view_get_uri(self->view_)) || !jsc_value_is_string(value)) {
        webkit_script_message_reply_return_error_message(reply, "this page may not call commands");
        return TRUE;
    }
    gchar* raw = jsc_value_to_string(value);
    // Split, not decoded: the arguments are decoded by the command, off this thread.
    auto call = split_call(raw);
    g_free(raw);
    if (!call) {
        webkit_script_message_reply_return_error_message(reply, "malformed call");
        return TRUE;
    }
    // The page sets up its listeners before its first call; a finished load alone does not
    // promise that its script has run yet.
    self->page_listens();
    const std::string name = std::move(call->name);
    const std::string args = std::move(call->args);

    // WebKit drops its own references when this handler returns, while the command may answer much
    // later. Window::answer releases both, so each call must reach it exactly once.
    webkit_script_message_reply_ref(reply);
    g_object_ref(context);
    // Shared by all copies of the reply function. The first answer wins and later ones are
    // ignored; a second would release the reply and the context twice.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    Reply answer = [self, reply, context, answered](bool ok, std::string text) {
        if (answered->exchange(true)) return;
        // A command may answer from its worker thread, but WebKit objects belong to the main
        // thread, so the answer hops there first.
        run_on_main([self, reply, context, ok, text = std::move(text)] { self->answer(reply, context, ok, text); });
    };
    // False means no command has this name. The page then gets an error, as its promise would
    // otherwise stay open.
    if (!self->config_.on_command(name, args, answer)) {
        answer(false, "Command " + name + " not found");
    }
    return TRUE;
}

// Finishes one call and gives back the references on_message took. A success resolves the page's
// promise with `text` as a plain JavaScript string, and a failure rejects it with `text` as the
// message.
void Window::answer(WebKitScriptMessageReply* reply, JSCContext* context, bool ok, const std::string& text) {
    if (ok) {
        JSCValue* value = jsc_value_new_string(context, text.c_str());
        webkit_script_message_reply_return_value(reply, value);
        g_object_unref(value);
    } else {
        webkit_script_message_reply_return_error_message(reply, text.c_str());
    }
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
}

// Returning TRUE after an ignore settles the decision here; FALSE leaves it to WebKit's default,
// which covers navigation within the page's own origin and the decisions about responses.
gboolean Window::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                  gpointer) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        // The view shows the application's own page and nothing else: no link, no dropped file,
        // no address typed into a script leaves it.
        if (!own_page(uri)) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
    }
    return FALSE;
}

void Window::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self_ptr) {
    if (event == WEBKIT_LOAD_STARTED) static_cast<Window*>(self_ptr)->listening_ = false;
}

// Called on each command, though just the first one after a load does any work. The queued events
// go out in the order they were pushed, before that command is handed on.
void Window::page_listens() {
    if (listening_) return;
    listening_ = true;
    while (!pending_events_.empty()) {
        auto [name, payload] = std::move(pending_events_.front());
        pending_events_.pop_front();
        deliver(name, payload);
    }
}

// Main thread only, since neither the flag nor the queue is locked; Shell::push_event sees to
// that.
void Window::push_event(std::string name, std::string payload) {
    if (!listening_) {
        pending_events_.emplace_back(std::move(name), std::move(payload));
        return;
    }
    deliver(name, payload);
}

void Window::deliver(const std::string& name, const std::string& payload) {
    // GVariant strings must be UTF-8; the payloads are JSON written with invalid bytes replaced,
    // so anything else is a fault of the sender and is dropped like any failed push.
    if (!g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr) ||
        !g_utf8_validate(payload.data(), static_cast<gssize>(payload.size()), nullptr)) {
        // With a length given, the check also rejects a zero byte inside the text, which the
        // c_str() calls below would otherwise turn into a silent cut.
        return;
    }
    // The name and the payload travel as arguments, never spliced into script text.
    GVariantBuilder args;
    g_variant_builder_init(&args, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&args, "{sv}", "name", g_variant_new_string(name.c_str()));
    g_variant_builder_add(&args, "{sv}", "payload", g_variant_new_string(payload.c_str()));
    // WebKit runs this text as the body of an async function whose parameters are the keys of the
    // dictionary above, so `name` and `payload` here must match them. No callback is passed: an
    // error in the page's listener is not reported back.
    const std::string body = "window." + std::string(page::kEventFunction) + "(name, payload);";
    webkit_web_view_call_async_javascript_function(view_, body.c_str(), -1, g_variant_builder_end(&args), nullptr,
                                                   nullptr, nullptr, nullptr, nullptr);
}

// TRUE in each case keeps GTK from destroying the window itself: it goes away through exit() or
// stays. While a dialog is up, further close requests are swallowed, so they cannot stack up
// questions.
gboolean Window::on_delete(GtkWidget*, GdkEvent*, gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    if (self->asking_) return TRUE;
    if (self->config_.has_unsaved && self->config_.has_unsaved()) {
        self->ask_before_closing();
    } else {
        self->exit(0);
    }
    return TRUE;
}

void Window::on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    if (self->exiting_) return;
    const auto now = std::chrono::steady_clock::now();
    // Measured from the latest end, not the first. With ends at 0 s, 40 s and 110 s, the second
    // comes 40 s after the first and offers to save; the third comes 70 s after the second and
    // just reloads.
    const bool again = self->page_ended_ && now - *self->page_ended_ < kPageEndsAgain;
    self->page_ended_ = now;
    const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                   ? "crashed"
                      : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory"
                                                                            : "was ended";
    if (self->config_.note) {
        self->config_.note(std::string("the page's process ") + why + (again ? " again; offering to save" : "; reloading"));
    }
    // Events wait for the new page's first command, as at start.
    self->listening_ = false;
    if (again) {
        self->offer_save_after_page_end();
    } else {
        self->reload_page();
    }
}

void Window::reload_page() {
    webkit_web_view_load_uri(view_, page_address().c_str());
}

namespace {

// A modal message dialog over `parent` with a title of its own (so that it is not taken for the
// main window), the given buttons, and `on_response` called once with the response.
void show_dialog(GtkWindow* parent, const char* title, const std::string& primary, const std::string& secondary,
                 const std::vector<std::pair<const char*, int>>& buttons, int default_response,
                 std::function<void(int)> on_response) {
    // The text goes in as an argument of "%s", so a percent sign in it, say in a file name, is
    // shown and not read as a format.
    GtkWidget* dialog = gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                               GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, "%s", primary.c_str());
    if (!secondary.empty()) {
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", secondary.c_str());
    }
    gtk_window_set_title(GTK_WINDOW(dialog), title);
    for (const auto& [label, response] : buttons) gtk_dialog_add_button(GTK_DIALOG(dialog), label, response);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), default_response);
    // The heap copy outlives this function, which returns while the dialog is still up. The
    // response handler takes it over and frees it, and destroys the dialog before calling it, so
    // that the callback can open another dialog.
    auto* held = new std::function<void(int)>(std::move(on_response));
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                         std::unique_ptr<std::function<void(int)>> answer(static_cast<std::function<void(int)>*>(data));
                         gtk_widget_destroy(GTK_WIDGET(d));
                         (*answer)(response);
                     }),
                     held);
    gtk_widget_show(dialog);
}

}  // namespace

void Window::show_message(const std::string& text) {
    show_dialog(window_, "Crewlark: saving", text, "", {{"_OK", GTK_RESPONSE_OK}}, GTK_RESPONSE_OK, [](int) {});
}

// Returns at once; `after` runs later on the main thread. Without a save hook it is called in
// place with false. The detached thread may use `this` because the Window lives until the process
// ends.
void Window::save_then(std::function<void(bool saved)> after) {
    if (!config_.save_check) {
        after(false);
        return;
    }
    std::thread([this, after = std::move(after)] {
        bool saved = false;
        std::optional<std::string> said;
        try {
            // The hook sets `saved` through the reference and may return a text. No text and
            // `saved` false passes without a message, and `after` still hears false.
            said = config_.save_check(saved);
        } catch (const std::exception&) {
            said = "Something went wrong while saving, so the check was not saved.";
        }
        // Back on the main thread, as both the message and `after` touch GTK. The message dialog
        // does not block: `after` runs while it is still open.
        run_on_main([this, after, saved, said] {
            // A failed save is shown before anything else happens; a finished one speaks for itself
            // when the window closes, and is shown when it stays.
            if (said && !saved) show_message(*said);
            after(saved);
        });
    }).detach();
}

void Window::ask_before_closing() {
    asking_ = true;
    // Own response ids are positive because GTK's predefined ones are negative; closing the dialog
    // by Escape or its frame therefore lands in the cancel branch.
    enum { kSave = 1, kDontSave = 2 };
    show_dialog(window_, "Crewlark: unsaved check", "Save this check before closing?",
                "Your answers, edits and settings are not in a saved file yet.",
                {{"_Don't save", kDontSave}, {"_Cancel", GTK_RESPONSE_CANCEL}, {"_Save…", kSave}}, kSave,
                [this](int response) {
                    if (response == kDontSave) {
                        this->exit(0);
                        return;
                    }
                    if (response != kSave) {
                        asking_ = false;
                        return;
                    }
                    // asking_ stays set while the save runs, so the window cannot be closed under
                    // it. When the save fails or is called off the window stays open, and a later
                    // close asks again.
                    save_then([this](bool saved) {
                        asking_ = false;
                        if (saved) this->exit(0);
                    });
                });
}

// No page is working while this is up. Whatever the choice, the page is loaded again at the end:
// directly for any answer but Save, or after the save, whether it succeeded or not.
void Window::offer_save_after_page_end() {
    asking_ = true;
    enum { kSave = 1, kShowPage = 2 };
    show_dialog(window_, "Crewlark: the page stopped", "Crewlark's page stopped working again.",
                "It stopped twice within a minute; this can happen with the graphics of a virtual machine or a "
                "remote desktop. Your check is still here: save it now, and the page will be shown again.",
                {{"_Show the page", kShowPage}, {"_Save the check…", kSave}}, kSave, [this](int response) {
                    if (response != kSave) {
                        asking_ = false;
                        reload_page();
                        return;
                    }
                    save_then([this](bool saved) {
                        asking_ = false;
                        if (saved) show_message("The check is saved.");
                        reload_page();
                    });
                });
}

// Ends the process and does not return, except on a repeated call, which does nothing. The window
// is hidden first, so it disappears even if the on_exit hook takes a while.
void Window::exit(int status) {
    if (exiting_) return;
    exiting_ = true;
    // Null when build() failed before making the window, as the Shell keeps the Window object even
    // then.
    if (window_ != nullptr) gtk_widget_hide(GTK_WIDGET(window_));
    if (config_.on_exit) config_.on_exit();
    // _exit skips the usual flushing of C streams, so buffered output would be lost without these
    // two calls.
    std::fflush(stdout);
    std::fflush(stderr);
    // Worker threads may still run: the process ends here without running static destructors
    // under them.
    _exit(status);
}

// Fires again and again while the pointer moves, and each time reports Over. Cancelling the hold
// here turns a leave followed by a return into one continuous drag. TRUE marks the spot as a place
// to drop.
gboolean Window::on_drag_motion(GtkWidget*, GdkDragContext* context, gint, gint, guint time, gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    self->leave_hold_.cancel();
    gdk_drag_status(context, GDK_ACTION_COPY, time);
    self->config_.on_window_event(drops::WindowEvent{drops::DragKind::Over, {}});
    return TRUE;
}

void Window::on_drag_leave(GtkWidget*, GdkDragContext*, guint, gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    self->leave_hold_.leave();
    // Restarts the wait, so that at most one timer is pending and it counts from the latest leave.
    if (self->leave_timer_ != 0) g_source_remove(self->leave_timer_);
    self->leave_timer_ = g_timeout_add(kLeaveHoldMs, on_leave_due, self);
}

// Runs 150 ms after the latest leave. A motion or drop in between cancels the hold but leaves the
// timer running, so the hold is asked here whether the leave still stands.
gboolean Window::on_leave_due(gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    self->leave_timer_ = 0;
    if (self->leave_hold_.due()) self->config_.on_window_event(drops::WindowEvent{drops::DragKind::Leave, {}});
    return G_SOURCE_REMOVE;
}

gboolean Window::on_drag_drop(GtkWidget* widget, GdkDragContext* context, gint, gint, guint time, gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    self->leave_hold_.cancel();
    GdkAtom target = gtk_drag_dest_find_target(widget, context, nullptr);
    // The drag offers no file list. The drop is refused, yet still reported with no paths, so the
    // listener learns that the drag is over. Otherwise on_drag_data reports the Drop once the data
    // arrives.
    if (target == GDK_NONE) {
        gtk_drag_finish(context, FALSE, FALSE, time);
        self->config_.on_window_event(drops::WindowEvent{drops::DragKind::Drop, {}});
        return TRUE;
    }
    gtk_drag_get_data(widget, context, target, time);
    return TRUE;
}

void Window::on_drag_data(GtkWidget*, GdkDragContext* context, gint, gint, GtkSelectionData* data, guint,
                          guint time, gpointer self_ptr) {
    auto* self = static_cast<Window*>(self_ptr);
    std::vector<std::string> paths;
    const guchar* raw = gtk_selection_data_get_data(data);
    const gint length = gtk_selection_data_get_length(data);
    // A failed transfer gives a negative length, which must not reach the string view as a huge
    // size; the drop then counts as empty.
    if (raw != nullptr && length > 0) {
        paths = drops::paths_from_uri_list(std::string_view(reinterpret_cast<const char*>(raw), length));
    }
    // Finished before the paths are moved into the event, since success is judged by whether there
    // are any. The FALSE says that the source must not delete its files.
    gtk_drag_finish(context, !paths.empty(), FALSE, time);
    self->config_.on_window_event(drops::WindowEvent{drops::DragKind::Drop, std::move(paths)});
}

// ---- The shell ----

Shell::Shell() = default;
// Defined here, where Window is a complete type, as destroying the owned window requires.
Shell::~Shell() = default;

// Takes over the config and returns build()'s error text, or nothing on success. The Window object
// is kept in both cases.
std::optional<std::string> Shell::open(Config config) {
    window_ = std::make_unique<Window>(std::move(config));
    return window_->build();
}

namespace {

// Asks whether this thread owns the default main context, which holds while it is running the main
// loop and its callbacks.
bool on_main_thread() {
    return g_main_context_is_owner(g_main_context_default()) != 0;
}

// Runs `ask` on the main thread and waits for the answer it hands to its callback. Called from a
// worker thread; on the main thread itself `ask` runs in place (its callback may then come from a
// nested loop).
template <typename T>
T ask_on_main(std::function<void(std::function<void(T)>)> ask) {
    // Shared because std::function needs a copyable callable and a promise can only be moved.
    // `ask` must call its answer exactly once: without it the caller waits for ever, and a second
    // set_value throws.
    auto promise = std::make_shared<std::promise<T>>();
    auto future = promise->get_future();
    auto answer = [promise](T value) { promise->set_value(std::move(value)); };
    if (on_main_thread()) {
        ask(answer);
        // Blocking here would stop the very loop that brings the dialog's response, so the loop is
        // turned by hand until the answer is in. Other events, including page calls, are handled
        // meanwhile.
        while (future.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            g_main_context_iteration(nullptr, TRUE);
        }
    } else {
        run_on_main([ask, answer] { ask(answer); });
    }
    return future.get();
}

// Each filter accepts a name that matches any of its extensions. The order of adding matters:
// chosen_filter reports a position in it, which type_extension uses as an index into the request's
// filters.
void add_filters(GtkFileChooser* chooser, const std::vector<app::FileFilter>& filters) {
    for (const auto& filter : filters) {
        GtkFileFilter* gtk_filter = gtk_file_filter_new();
        gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
        for (const auto& extension : filter.extensions) {
            gtk_file_filter_add_pattern(gtk_filter, case_blind_pattern(extension).c_str());
        }
        gtk_file_chooser_add_filter(chooser, gtk_filter);
    }
}

using ChoiceAnswer = std::function<void(std::optional<app::SaveChoice>)>;
using PathAnswer = std::function<void(std::optional<std::string>)>;

// The position of the chooser's current filter among the ones add_filters added, in their order.
std::optional<std::size_t> chosen_filter(GtkFileChooser* chooser) {
    GtkFileFilter* current = gtk_file_chooser_get_filter(chooser);
    if (!current) return std::nullopt;
    GSList* all = gtk_file_chooser_list_filters(chooser);
    const gint at = g_slist_index(all, current);
    // Frees just the list; the filters in it belong to the chooser.
    g_slist_free(all);
    if (at < 0) return std::nullopt;
    return static_cast<std::size_t>(at);
}

// A chooser that gives no local file name yields nothing, which callers see as if the user had
// cancelled.
std::optional<app::SaveChoice> accepted_choice(GtkFileChooser* chooser) {
    gchar* name = gtk_file_chooser_get_filename(chooser);
    if (!name) return std::nullopt;
    app::SaveChoice choice{name, chosen_filter(chooser)};
    g_free(name);
    return choice;
}

// Shows the chooser and returns; `answer` is called once with the choice, or with nothing for any
// response but accept. The reference the caller got on creating the dialog is released in the
// handler, after the choice has been read from it.
void run_chooser(GtkFileChooserNative* dialog, ChoiceAnswer answer) {
    auto* held = new ChoiceAnswer(std::move(answer));
    g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkNativeDialog* native, gint response, gpointer data) {
                         std::unique_ptr<ChoiceAnswer> answer(static_cast<ChoiceAnswer*>(data));
                         std::optional<app::SaveChoice> choice;
                         if (response == GTK_RESPONSE_ACCEPT) choice = accepted_choice(GTK_FILE_CHOOSER(native));
                         g_object_unref(native);
                         (*answer)(std::move(choice));
                     }),
                     held);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

// Blocks the calling thread until the user answers. The choice's filter position is dropped, as a
// file to open needs just its path.
std::optional<std::string> Shell::open_dialog(const app::OpenRequest& request) {
    GtkWindow* parent = window_ ? window_->gtk_window() : nullptr;
    return ask_on_main<std::optional<std::string>>([request, parent](PathAnswer answer) {
        GtkFileChooserNative* dialog = gtk_file_chooser_native_new(request.title.c_str(), parent,
                                                                   GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
        add_filters(GTK_FILE_CHOOSER(dialog), request.filters);
        run_chooser(dialog, [answer](std::optional<app::SaveChoice> choice) {
            answer(choice ? std::optional<std::string>(std::move(choice->path)) : std::nullopt);
        });
    });
}

std::optional<std::string> Shell::save_dialog(const app::SaveRequest& request) {
    auto choice = save_dialog_with_type(request);
    if (!choice) return std::nullopt;
    return std::move(choice->path);
}

namespace {

// The extension of the type at `index` of the request's filters; empty for none or every file.
std::string type_extension(const app::SaveRequest& request, std::optional<std::size_t> index) {
    if (!index || *index >= request.filters.size() || request.filters[*index].extensions.empty()) return {};
    const std::string& extension = request.filters[*index].extensions.front();
    return extension == "*" ? std::string() : extension;
}

// The save dialog's own state while it is up: the request, for the types' extensions.
struct SaveDialog {
    app::SaveRequest request;
    ChoiceAnswer answer;
};

// Choosing a type makes the name's extension follow it, so that what the dialog shows is what is
// written: «week.xlsx» becomes «week.csv» when the findings CSV is chosen.
void on_type_chosen(GObject* object, GParamSpec*, gpointer data) {
    auto* chooser = GTK_FILE_CHOOSER(object);
    const auto* dialog = static_cast<SaveDialog*>(data);
    const std::string extension = type_extension(dialog->request, chosen_filter(chooser));
    gchar* name = gtk_file_chooser_get_current_name(chooser);
    if (name && *name && !extension.empty()) {
        const std::string renamed = app::name_for_type(name, extension);
        // Set only on a real change, so that the user's cursor and selection in the name field are
        // not disturbed for nothing.
        if (renamed != name) gtk_file_chooser_set_current_name(chooser, renamed.c_str());
    }
    g_free(name);
}

}  // namespace

std::optional<app::SaveChoice> Shell::save_dialog_with_type(const app::SaveRequest& request) {
    GtkWindow* parent = window_ ? window_->gtk_window() : nullptr;
    return ask_on_main<std::optional<app::SaveChoice>>([request, parent](ChoiceAnswer answer) {
        // The dialog of GTK itself rather than a portal's, so that the type chosen can rename the file
        // while it is up. It does not ask about replacing a file: the command asks, for every name
        // however it was entered (the dialog's own question is skipped for a path typed and Enter).
        GtkWidget* widget = gtk_file_chooser_dialog_new(request.title.c_str(), parent, GTK_FILE_CHOOSER_ACTION_SAVE,
                                                        "_Cancel", GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT,
                                                        nullptr);
        auto* chooser = GTK_FILE_CHOOSER(widget);
        gtk_dialog_set_default_response(GTK_DIALOG(widget), GTK_RESPONSE_ACCEPT);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, FALSE);
        gtk_window_set_modal(GTK_WINDOW(widget), TRUE);
        if (request.folder) gtk_file_chooser_set_current_folder(chooser, request.folder->c_str());
        add_filters(chooser, request.filters);
        if (request.proposed_name) gtk_file_chooser_set_current_name(chooser, request.proposed_name->c_str());
        auto* held = new SaveDialog{request, std::move(answer)};
        // Connected after the filters and the proposed name are in place, so adding them does not
        // rename anything.
        g_signal_connect_data(widget, "notify::filter", G_CALLBACK(on_type_chosen), held, nullptr, GConnectFlags(0));
        g_signal_connect(widget, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                             std::unique_ptr<SaveDialog> dialog(static_cast<SaveDialog*>(data));
                             std::optional<app::SaveChoice> choice;
                             if (response == GTK_RESPONSE_ACCEPT) choice = accepted_choice(GTK_FILE_CHOOSER(d));
                             // The rename handler is taken off before the dialog is destroyed, so
                             // a filter change during teardown cannot reach it. It is found by
                             // function and data together, so `data` must be the same pointer it
                             // was connected with.
                             g_signal_handlers_disconnect_by_func(d, reinterpret_cast<gpointer>(on_type_chosen), data);
                             gtk_widget_destroy(GTK_WIDGET(d));
                             dialog->answer(std::move(choice));
                         }),
                         held);
        gtk_widget_show(widget);
    });
}

// Waits for the user's answer. True for Replace alone; Cancel, Escape and closing the dialog all
// give false, and Cancel is the default button, so a stray Enter overwrites nothing.
bool Shell::confirm_replace(const std::string& path) {
    GtkWindow* parent = window_ ? window_->gtk_window() : nullptr;
    return ask_on_main<bool>([path, parent](std::function<void(bool)> answer) {
        const std::string name = std::filesystem::path(path).filename().string();
        GtkWidget* dialog = gtk_message_dialog_new(parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                                   GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
                                                   "“%s” already exists. Do you want to replace it?", name.c_str());
        gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog),
                                                 "Replacing it overwrites what it holds now.");
        gtk_window_set_title(GTK_WINDOW(dialog), "Crewlark: replace a file");
        gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace", GTK_RESPONSE_ACCEPT,
                               nullptr);
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        auto* held = new std::function<void(bool)>(std::move(answer));
        g_signal_connect(dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
                             std::unique_ptr<std::function<void(bool)>> answer(
                                 static_cast<std::function<void(bool)>*>(data));
                             gtk_widget_destroy(GTK_WIDGET(d));
                             (*answer)(response == GTK_RESPONSE_ACCEPT);
                         }),
                         held);
        gtk_widget_show(dialog);
    });
}

void Shell::push_event(const std::string& name, const std::string& payload_json) {
    // The arguments are copied into the task because the caller may be gone when it runs. window_
    // is looked at on the main thread; without a window the event is dropped.
    run_on_main([this, name, payload_json] {
        if (window_) window_->push_event(name, payload_json);
    });
}

void Shell::exit(int status) {
    run_on_main([this, status] {
        if (window_) {
            // Window::exit runs the on_exit hook, which lives in the window's config; the branch
            // below has no hook to run.
            window_->exit(status);
        } else {
            std::fflush(stdout);
            _exit(status);
        }
    });
}

// GLib delivers these signals through the main loop and not in a signal handler, so hiding the
// window and flushing streams is allowed; they take effect only while that loop runs. The Shell
// must outlive the handlers.
void Shell::exit_on_signals() {
    struct Ending {
        Shell* shell;
        int signal;
    };
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        g_unix_signal_add_full(G_PRIORITY_HIGH, signal, +[](gpointer data) -> gboolean {
            const auto* ending = static_cast<Ending*>(data);
            // The shell convention for an end by signal: SIGTERM is 15 and gives 143, SIGINT 130,
            // SIGHUP 129.
            ending->shell->exit(128 + ending->signal);
            return G_SOURCE_REMOVE;
        }, new Ending{this, signal}, +[](gpointer data) { delete static_cast<Ending*>(data); });
    }
}

}  // namespace crewlark::window

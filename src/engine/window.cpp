#include "engine/window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <langinfo.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <link.h>

#include <vector>
#endif

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/error.h"
#include "engine/library_lines.h"
#include "engine/screen.h"
#include "engine/sdl_surface.h"
#include "engine/system_info.h"

namespace brix::engine {
namespace {

[[noreturn]] void Fail(WindowError::Cause cause, const std::string& what) {
    throw WindowError(cause, what + ": " + SDL_GetError());
}

void SetHints(bool headless) {
    if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
}

bool NamesADisplay() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

bool IsBlind(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// The leak checker runs after SDL has unloaded the GL driver, and cannot tell whose a leak is once its library has
// gone. So a checked build keeps every library that the context brought in until the process ends.
void KeepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* names) {
            if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            }
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// A window that someone else destroyed answers every further request with an error, which Xlib's own handler would
// end the process for. That is taken as a close instead, about which nobody can be asked.
constinit std::atomic<bool> windowDestroyed{false};
constinit XErrorHandler otherErrors = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        windowDestroyed = true;
        return 0;
    }
    return otherErrors ? otherErrors(display, error) : 0;
}

// A display that goes away (its server ended under the game, a remote session dropped) breaks the connection, and
// Xlib allows no return from the handler of that: its own ends the process there and then, with the play since the
// last save. The game ends as when its window is closed, saving in the automatic slot where it can, from inside the
// handler; nothing more is asked of the display. Whatever the ending touches of it comes back here and ends it as
// it stands.
constinit std::atomic<bool> displayLost{false};

int OnDisplayLost(Display* /*display*/) {
    if (displayLost.exchange(true)) _exit(EXIT_FAILURE);
    windowDestroyed = true;
    // The game says it in its own language, which the player may have chosen apart from the system's.
    if (!Engine::Exists() || !Engine::Get().TellDisplayLost()) {
        console::Error("the display has gone away: the game ends",
                       "ディスプレイとの接続が切れたので、ゲームを終了します");
    }
    if (Engine::Exists()) {
        Engine::Get().RequestClose();
        Engine::Get().Stop();
    }
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
}

// SDL loads Xlib by itself, so the handlers are set through the library that it loaded.
void SurviveADestroyedWindow() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    if (const auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"))) {
        const XErrorHandler previous = set(OnXError);
        if (previous != OnXError) otherErrors = previous;
    }
    using SetIOHandler = XIOErrorHandler (*)(XIOErrorHandler);
    if (const auto set = reinterpret_cast<SetIOHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(OnDisplayLost);
    dlclose(xlib);
}

// Xlib's own handler ends the process at the first error that a request meets, with lines of its own in English. A
// graphics driver that cannot draw may meet one while the window and its OpenGL context are made (SDL tries a plain
// context to learn what the driver offers): the error goes to the log, and the game goes on to tell the player, in
// their language, that it cannot draw.
int OnXErrorWhileMaking(Display* /*display*/, XErrorEvent* error) {
    console::Info("the X server refused request " + std::to_string(error->request_code) + "." +
                  std::to_string(error->minor_code) + " with error " + std::to_string(error->error_code) +
                  " while the window was made");
    return 0;
}

class XErrorsWhileMaking {
public:
    XErrorsWhileMaking() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        xlib_ = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (xlib_) set_ = reinterpret_cast<SetHandler>(dlsym(xlib_, "XSetErrorHandler"));
        if (set_) previous_ = set_(OnXErrorWhileMaking);
    }
    XErrorsWhileMaking(const XErrorsWhileMaking&) = delete;
    XErrorsWhileMaking& operator=(const XErrorsWhileMaking&) = delete;
    ~XErrorsWhileMaking() {
        if (set_) set_(previous_);
        if (xlib_) dlclose(xlib_);
    }

private:
    using SetHandler = XErrorHandler (*)(XErrorHandler);
    void* xlib_ = nullptr;
    SetHandler set_ = nullptr;
    XErrorHandler previous_ = nullptr;
};

// SDL shows its box from a process of its own. Without this, a game that was ended meanwhile would leave that
// process behind, and the box on the screen.
constinit std::atomic<pid_t> boxOwner{0};

void EndWithTheBoxOwner() {
    const pid_t owner = boxOwner;
    if (owner == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != owner) _exit(EXIT_FAILURE);
}

// SDL draws the box in the locale that the environment names. Where that one is not installed or is not UTF-8, a
// letter beyond ASCII would be left out, and a Japanese message would show nothing but its paths.
void ChooseALocaleThatDrawsTheMessage(std::string_view message) {
    if (std::ranges::all_of(message, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return;
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool utf8 = std::setlocale(LC_ALL, "") != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_ALL, before.c_str());
    if (!utf8) setenv("LC_ALL", "C.UTF-8", 1);
}

// A busy X server now and then hangs up on a client that has just connected, before it is told anything; SDL then
// gives up on the box at once. The box is the only word that a game started from a menu has, so it is asked again.
constexpr int BOX_TRIES = 4;
constexpr auto BOX_RETRY_PAUSE = std::chrono::milliseconds(250);
// SDL answers alike when the box stood and then went without an answer: its display went away under it, or someone
// ended it by force. A try that lasted this long had its box up, which was seen and is not asked for again.
constexpr auto BOX_SEEN = std::chrono::seconds(2);

// Where no window manager runs, a new window is given no keyboard: the keys go to whatever window the pointer stands
// over, and Enter and Escape would reach the box only with the pointer on it. So the box is given the keyboard as it
// shows, and once it has gone the keyboard goes back to the window that had it: else nothing would have it, and a
// game running in that window, such as the copy that already uses this data folder, would stand paused as out of
// focus until the player found a way to give it back. Under a window manager, which frames the box and gives it the
// keyboard itself, no window at the top of the screen is the box, and nothing is done. Xlib is loaded as SDL loads
// it, on a connection of its own.
class BoxFocus {
public:
    explicit BoxFocus(const std::string& title) : xlib_(dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL)) {
        if (!xlib_) return;
        open_ = Find<Display* (*)(const char*)>("XOpenDisplay");
        close_ = Find<int (*)(Display*)>("XCloseDisplay");
        query_ = Find<Status (*)(Display*, ::Window, ::Window*, ::Window*, ::Window**, unsigned*)>("XQueryTree");
        free_ = Find<int (*)(void*)>("XFree");
        name_ = Find<Status (*)(Display*, ::Window, XTextProperty*)>("XGetWMName");
        attributes_ = Find<Status (*)(Display*, ::Window, XWindowAttributes*)>("XGetWindowAttributes");
        focus_ = Find<int (*)(Display*, ::Window, int, Time)>("XSetInputFocus");
        sync_ = Find<int (*)(Display*, Bool)>("XSync");
        setErrors_ = Find<XErrorHandler (*)(XErrorHandler)>("XSetErrorHandler");
        focused_ = Find<int (*)(Display*, ::Window*, int*)>("XGetInputFocus");
        if (!open_ || !close_ || !query_ || !free_ || !name_ || !attributes_ || !focus_ || !sync_ || !setErrors_ ||
            !focused_)
            return;
        display_ = open_(nullptr);
        if (!display_) return;
        ours = display_;
        before_ = TopWindows();
        int revert = 0;
        focused_(display_, &hadTheKeyboard_, &revert);
        giving_ = std::jthread([this, title](const std::stop_token& stop) { GiveWhenShown(title, stop); });
    }

    BoxFocus(const BoxFocus&) = delete;
    BoxFocus& operator=(const BoxFocus&) = delete;

    ~BoxFocus() {
        if (giving_.joinable()) {
            giving_.request_stop();
            giving_.join();
        }
        if (given_) GiveBack();
        if (display_) close_(display_);
        ours = nullptr;
        if (xlib_) dlclose(xlib_);
    }

private:
    static constexpr auto LOOK_AGAIN = std::chrono::milliseconds(50);

    template <typename Function>
    Function Find(const char* name) {
        return reinterpret_cast<Function>(dlsym(xlib_, name));
    }

    std::vector<::Window> TopWindows() {
        ::Window root = 0;
        ::Window parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        std::vector<::Window> found;
        if (query_(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) return found;
        found.assign(children, children + count);
        if (children) free_(children);
        return found;
    }

    bool IsTheBox(::Window window, const std::string& title) {
        XWindowAttributes attributes{};
        if (attributes_(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
        // SDL names it in UTF-8, which the title is in.
        XTextProperty name{};
        if (name_(display_, window, &name) == 0 || !name.value) return false;
        const bool same = std::string_view(reinterpret_cast<const char*>(name.value), name.nitems) == title;
        free_(name.value);
        return same;
    }

    void GiveWhenShown(const std::string& title, const std::stop_token& stop) {
        // A window that goes between the look and the request is the server's error, not the game's end.
        const XErrorHandler others = setErrors_(IgnoreOurOwn);
        if (others != IgnoreOurOwn) otherErrors_ = others;
        while (!stop.stop_requested()) {
            for (const ::Window window : TopWindows()) {
                if (std::ranges::find(before_, window) != before_.end() || !IsTheBox(window, title)) continue;
                focus_(display_, window, RevertToPointerRoot, CurrentTime);
                sync_(display_, False);
                given_ = true;
                return;
            }
            std::this_thread::sleep_for(LOOK_AGAIN);
        }
    }

    // Only where the keyboard went nowhere as the box went: a window that someone gave it meanwhile keeps it, and one
    // that has gone meanwhile is the server's error, ignored.
    void GiveBack() {
        if (hadTheKeyboard_ == None || hadTheKeyboard_ == PointerRoot) return;
        ::Window now = None;
        int revert = 0;
        focused_(display_, &now, &revert);
        if (now != None && now != PointerRoot) return;
        focus_(display_, hadTheKeyboard_, RevertToPointerRoot, CurrentTime);
        sync_(display_, False);
    }

    static int IgnoreOurOwn(Display* display, XErrorEvent* error) {
        if (display == ours) return 0;
        return otherErrors_ ? otherErrors_(display, error) : 0;
    }

    static inline std::atomic<Display*> ours = nullptr;
    static inline std::atomic<XErrorHandler> otherErrors_ = nullptr;

    void* xlib_;
    Display* display_ = nullptr;
    Display* (*open_)(const char*) = nullptr;
    int (*close_)(Display*) = nullptr;
    Status (*query_)(Display*, ::Window, ::Window*, ::Window*, ::Window**, unsigned*) = nullptr;
    int (*free_)(void*) = nullptr;
    Status (*name_)(Display*, ::Window, XTextProperty*) = nullptr;
    Status (*attributes_)(Display*, ::Window, XWindowAttributes*) = nullptr;
    int (*focus_)(Display*, ::Window, int, Time) = nullptr;
    int (*sync_)(Display*, Bool) = nullptr;
    XErrorHandler (*setErrors_)(XErrorHandler) = nullptr;
    int (*focused_)(Display*, ::Window*, int*) = nullptr;
    std::vector<::Window> before_;
    ::Window hadTheKeyboard_ = None;
    // By the thread below, before it ends.
    bool given_ = false;
    std::jthread giving_;
};

}  // namespace

// A signal ends the game at once here: it has already failed, and the box only says why. Enter and Escape close the
// box, which is given the keyboard as it shows (BoxFocus), and so does a click on its one button, which reads `button`
// (in the player's language: the system's own would read "OK" in every one).
void ShowFailureBox(const std::string& title, const std::string& message, const std::string& button) {
    if (!NamesADisplay()) return;
    static const bool watched = pthread_atfork(nullptr, nullptr, EndWithTheBoxOwner) == 0;
    if (!watched)
        console::Warning("the failure box could outlive the game",
                         "失敗を知らせる窓が、ゲームの後まで残るかもしれません");
    EndAtOnceOnQuitSignals();
    ChooseALocaleThatDrawsTheMessage(message);
    boxOwner = getpid();
    const SDL_MessageBoxButtonData closing{
        .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
        .buttonid = 0,
        .text = button.c_str()};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .window = nullptr,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &closing,
                                 .colorScheme = nullptr};
    int answer = 0;
    bool shown = false;
    for (int tried = 0; !shown && tried < BOX_TRIES; ++tried) {
        if (tried > 0) std::this_thread::sleep_for(BOX_RETRY_PAUSE);
        const auto start = std::chrono::steady_clock::now();
        const BoxFocus focus(title);
        shown = SDL_ShowMessageBox(&box, &answer) == 0 || std::chrono::steady_clock::now() - start >= BOX_SEEN;
    }
    boxOwner = 0;
    if (!shown) console::Warning("the failure could not be shown in a window", "失敗を窓に出せませんでした");
}

Window::Library::Library(bool headless) {
    TakeLibraryLines();
    SetHints(headless);
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverChosen && !NamesADisplay())
        throw WindowError(WindowError::Cause::NoDisplay,
                          "cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(WindowError::Cause::NoDisplay, "cannot open the display");
    // When the display does not answer, SDL falls back unasked on a driver that shows nothing.
    if (!driverChosen && IsBlind(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw WindowError(WindowError::Cause::NoDisplay, "cannot open the display: no X11 or Wayland session answers");
    }
    if (!headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        console::Info(std::string("No game controllers: ") + SDL_GetError());
    }
}

// A window that someone else destroyed is left as it is: destroying it again would fail once SDL has handed the errors
// back to Xlib, which ends the process for them.
Window::Library::~Library() {
    if (!windowDestroyed) SDL_Quit();
}

void Window::Deleter::operator()(SDL_Window* window) const {
    if (!windowDestroyed) SDL_DestroyWindow(window);
}

void Window::Deleter::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(const std::string& title, PixelSize size, bool headless) : library_(headless) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Depth and stencil belong to the screen's render target; the window only shows its picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (headless) size = {1, 1};
    {
        const XErrorsWhileMaking noted;
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                       size.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    }
    if (!window_) Fail(WindowError::Cause::NoWindow, "cannot open a window");
    if (!context_) Fail(WindowError::Cause::NoOpenGL, "OpenGL ES 3 is not available");
    KeepLibrariesLoaded();
    if (headless) return;

    SurviveADestroyedWindow();
    SDL_SetWindowMinimumSize(window_.get(), screen::MIN_SIZE, screen::MIN_SIZE);
    SetSwapInterval(1);
    // SDL starts with it on, which would let an input method swallow the game's keys.
    SDL_StopTextInput();
}

void Window::PumpEvents(Input& input, PixelSize screen) {
    const Vec2 pixelsPerPoint = ScreenPixelsPerPoint(screen);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        switch (event.type) {
            case SDL_QUIT: closeAsked_ = true; break;
            case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                break;
            default: TranslateEvent(event, screen, pixelsPerPoint, input);
        }
        if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
    }
}

bool Window::IsDestroyed() const {
    return windowDestroyed;
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        default: break;
    }
}

// The software renderer would copy the picture into a window that is gone, by the size that it can no longer read.
void Window::Swap() {
    if (!windowDestroyed) SDL_GL_SwapWindow(window_.get());
}

void Window::SetSwapInterval(int count) {
    SDL_GL_SetSwapInterval(count);
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

PixelRect Window::Bounds() const {
    PixelRect bounds;
    SDL_GetWindowPosition(window_.get(), &bounds.x, &bounds.y);
    SDL_GetWindowSize(window_.get(), &bounds.width, &bounds.height);
    return bounds;
}

float Window::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &dpi, nullptr, nullptr);
    return dpi;
}

void Window::Resize(PixelSize size) {
    SDL_SetWindowSize(window_.get(), size.width, size.height);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(window_.get(), ViewAsSurface(icon).get());
}

void Window::StartTextInput(Box field, PixelSize screen) {
    const Vec2 scale = ScreenPixelsPerPoint(screen);
    const SDL_Rect rect{static_cast<int>(field.x / scale.x), static_cast<int>(field.y / scale.y),
                        static_cast<int>(field.width / scale.x), static_cast<int>(field.height / scale.y)};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

Vec2 Window::ScreenPixelsPerPoint(PixelSize screen) const {
    const PixelRect points = Bounds();
    return {static_cast<float>(screen.width) / static_cast<float>(std::max(points.width, 1)),
            static_cast<float>(screen.height) / static_cast<float>(std::max(points.height, 1))};
}

}  // namespace brix::engine

#include "engine/backends/sdl/sdl_window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backends/sdl/x11_watch.h"
#include "engine/log/log.h"
#include "engine/platform/app_lifecycle.h"

namespace Engine::Sdl {

namespace {

// The name of the GL rasteriser behind an opengl renderer; empty for any other renderer.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos)
        return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? std::string(reinterpret_cast<const char*>(name)) : std::string();
}

// Mesa's llvmpipe and softpipe, or another GL that draws on the CPU: there SDL's software
// renderer is cheaper, since it draws and shows only what changed while GL draws the whole
// window every frame (the broadcast screen left open: about a tenth of the CPU).
bool DrawsOnTheCpu(const std::string& glRenderer) {
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (glRenderer.find(software) != std::string::npos)
            return true;
    }
    return false;
}

// The clipboard's text as the keyboard would type it: a paste of several lines is one line.
std::string PastedText() {
    char* clipboard = SDL_GetClipboardText();
    std::string pasted;
    for (const char* c = clipboard; c && *c; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x20)
            pasted.push_back(*c);
    }
    SDL_free(clipboard);
    return pasted;
}

std::optional<TextEditKey> EditKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_BACKSPACE:
            return TextEditKey::Backspace;
        case SDL_SCANCODE_DELETE:
            return TextEditKey::Delete;
        case SDL_SCANCODE_LEFT:
            return TextEditKey::Left;
        case SDL_SCANCODE_RIGHT:
            return TextEditKey::Right;
        case SDL_SCANCODE_HOME:
            return TextEditKey::Home;
        case SDL_SCANCODE_END:
            return TextEditKey::End;
        default:
            return std::nullopt;
    }
}

// The keys a focused field takes: the editing keys (held, they repeat), Return, Ctrl+V, and
// Space, which arrives as typed text.
bool FeedTextKey(const SDL_KeyboardEvent& key, TextInputState& text) {
    if (const auto edit = EditKey(key.keysym.scancode)) {
        text.Press(*edit);
        return true;
    }
    if (key.keysym.scancode == SDL_SCANCODE_RETURN ||
        key.keysym.scancode == SDL_SCANCODE_KP_ENTER) {
        if (!key.repeat)
            text.submitted = true;
        return true;
    }
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        if (!key.repeat)
            text.Type(PastedText());
        return true;
    }
    return key.keysym.scancode == SDL_SCANCODE_SPACE;
}

// A variable that is set but empty counts as not set, so DISPLAY="" means no display.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The keys a desktop player turns pages and moves the focus with (Return and Space too, outside
// text input).
std::optional<InputState::Key> PagingKey(SDL_Scancode scancode, bool shift) {
    using Key = InputState::Key;
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_TAB:
            return shift ? Key::BackTab : Key::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace

namespace {

// SDL turns SIGTERM into a quit event, so the game closes as from its window's button and keeps
// its window's placement; a closed terminal (SIGHUP) would kill it on the spot instead, and
// SDL's own handler passes over SIGHUP: it is turned into SIGTERM.
void TerminateOnHangUp(int) {
    ::kill(::getpid(), SIGTERM);
}

void QuitOnHangUp() {
    struct sigaction terminate {};
    if (::sigaction(SIGTERM, nullptr, &terminate) != 0 || terminate.sa_handler == SIG_DFL ||
        terminate.sa_handler == SIG_IGN)
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = TerminateOnHangUp;
    ::sigemptyset(&hangUp.sa_mask);
    ::sigaction(SIGHUP, &hangUp, nullptr);
}

}  // namespace

VideoStart SdlWindow::StartVideo() {
    // A driver asked for by name (tests, benchmarks) is the caller's choice.
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
        return VideoStart::NoDisplay;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(fmt::format("cannot start the video: {}", SDL_GetError()));
        return VideoStart::Failed;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return VideoStart::NoDisplay;
    }
    QuitOnHangUp();
    // Without pads the game is played as before.
    SdlGamepads::Start();
    return VideoStart::Started;
}

std::vector<Platform::WindowRect> SdlWindow::Screens() {
    std::vector<Platform::WindowRect> screens;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds;
        // A display whose bounds cannot be read is left out, so an index in the result need not be
        // SDL's display index. A negative count, SDL's error result, gives an empty list.
        if (SDL_GetDisplayBounds(i, &bounds) == 0)
            screens.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return screens;
}

std::optional<Platform::WindowRect> SdlWindow::UsableArea() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) {
        Log::Warning(fmt::format("the screen's size is unknown: {}", SDL_GetError()));
        return std::nullopt;
    }
    return Platform::WindowRect{bounds.x, bounds.y, bounds.w, bounds.h};
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, SizeI size) {
    const auto started = StartVideo();
    if (started == VideoStart::NoDisplay)
        Log::Error("cannot start the video: there is no display");
    if (started != VideoStart::Started)
        return nullptr;
    return Open(WindowOptions{title, {size.w, size.h, std::nullopt, std::nullopt}, "", {}});
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
    EnsureLibrariesStarted();
    // Touches arrive as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // The software renderer's window surface goes to the display as it is: SDL would otherwise
    // send it through a hardware renderer of its own, a full-window upload each present that
    // undoes showing only the changed area (on llvmpipe, most of that renderer's CPU).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const auto& place = options.placement;
    SDL_Window* raw =
        SDL_CreateWindow(options.title.c_str(), place.x.value_or(SDL_WINDOWPOS_CENTERED),
                         place.y.value_or(SDL_WINDOWPOS_CENTERED), place.width, place.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!raw) {
        Log::Error(fmt::format("cannot open the window: {}", SDL_GetError()));
        return nullptr;
    }
    std::shared_ptr<SDL_Window> window(raw, SDL_DestroyWindow);
    SDL_Renderer* renderer = SDL_CreateRenderer(raw, -1, SDL_RENDERER_ACCELERATED);
    // A renderer named in SDL_RENDER_DRIVER is kept as asked.
    if (const std::string gl = renderer ? GlRendererName(renderer) : std::string();
        DrawsOnTheCpu(gl) && !SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        Log::Info(
            fmt::format("the window's GL, {}, draws on the CPU: SDL's software renderer "
                        "draws less",
                        gl));
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer)
        renderer = SDL_CreateRenderer(raw, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(fmt::format("cannot make a renderer for the window: {}", SDL_GetError()));
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Info(fmt::format("renderer: {}", info.name));
    X11Watch::Watch(raw, options.onDisplayLost);
    std::unique_ptr<SdlWindow> opened(new SdlWindow(window));
    opened->SetIcon(options.iconPng);
    opened->_renderer = std::make_shared<SdlRenderer>(renderer, window, nullptr);
    SDL_StopTextInput();
    return opened;
}

SdlWindow::SdlWindow(std::shared_ptr<SDL_Window> window) : _window(std::move(window)) {}

SdlWindow::~SdlWindow() {
    X11Watch::DropLastWords();
    if (_textInputOn)
        SDL_StopTextInput();
}

void SdlWindow::SetIcon(const std::string& png) {
    if (png.empty())
        return;
    SDL_Surface* icon =
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!icon) {
        Log::Warning(fmt::format("the window's icon cannot be read: {}", IMG_GetError()));
        return;
    }
    SDL_SetWindowIcon(_window.get(), icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
}

bool SdlWindow::IsFullscreen() const {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
    // gives true.
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Platform::WindowRect SdlWindow::ContentRect() const {
    if (_beforeFullscreen && IsFullscreen())
        return *_beforeFullscreen;
    Platform::WindowRect rect;
    SDL_GetWindowPosition(_window.get(), &rect.x, &rect.y);
    SDL_GetWindowSize(_window.get(), &rect.w, &rect.h);
    return rect;
}

Platform::WindowRect SdlWindow::WindowedRect() const {
    if (_framedBeforeFullscreen && IsFullscreen())
        return *_framedBeforeFullscreen;
    // A decorating window manager puts a new window's frame where the content was asked to be;
    // giving back the content's place would move the window down and right at every start.
    Platform::WindowRect rect = ContentRect();
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(_window.get(), &top, &left, nullptr, nullptr) == 0) {
        rect.x -= left;
        rect.y -= top;
    }
    return rect;
}

void SdlWindow::ToggleFullscreen() {
    const bool leaving = IsFullscreen();
    if (!leaving) {
        _beforeFullscreen = ContentRect();
        _framedBeforeFullscreen = WindowedRect();
    }
    if (SDL_SetWindowFullscreen(_window.get(), leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(fmt::format("full screen cannot be switched: {}", SDL_GetError()));
        return;
    }
    // Not every desktop gives the window its old place back by itself.
    if (leaving && _beforeFullscreen) {
        SDL_SetWindowSize(_window.get(), _beforeFullscreen->w, _beforeFullscreen->h);
        SDL_SetWindowPosition(_window.get(), _beforeFullscreen->x, _beforeFullscreen->y);
    }
    Log::Info(leaving ? "Window: full screen off" : "Window: full screen on");
    _needsRedraw = true;
}

Vector2 SdlWindow::ToCanvas(float windowX, float windowY) const {
    // Window coordinates are points; the renderer's output is pixels (high-DPI: more of them).
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(_window.get(), &pointsW, &pointsH);
    const SizeI pixels = _renderer->OutputSize();
    // With a window of 800 points and an output of 1600 pixels sx is 2, so a click at x = 100 is
    // pixel 200. The max keeps a window of no size from dividing by zero.
    const float sx = static_cast<float>(pixels.w) / static_cast<float>(std::max(pointsW, 1));
    const float sy = static_cast<float>(pixels.h) / static_cast<float>(std::max(pointsH, 1));
    return CanvasViewport(pixels).ToCanvas({windowX * sx, windowY * sy});
}

bool SdlWindow::PumpEvents(int timeoutMs, InputState& input, TextInputState& text) {
    FollowTextInput(text);
    SDL_Event event;
    const bool got = timeoutMs < 0   ? SDL_WaitEvent(&event)
                     : timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs)
                                     : SDL_PollEvent(&event);
    if (got) {
        Feed(event, input, text);
        while (SDL_PollEvent(&event))
            Feed(event, input, text);
    }
    return !_closed && !Destroyed();
}

bool SdlWindow::Destroyed() const {
    return X11Watch::WindowDestroyed();
}

void SdlWindow::FollowTextInput(const TextInputState& text) {
    // Logged: whether the keyboard goes to a field is the first thing to know of a lost text.
    if (text.wanted && !_textInputOn) {
        SDL_StartTextInput();
        Log::Info("Window: text input on");
    }
    if (!text.wanted && _textInputOn) {
        SDL_StopTextInput();
        Log::Info("Window: text input off");
    }
    _textInputOn = text.wanted;
    if (!text.wanted)
        return;
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(_window.get(), &pointsW, &pointsH);
    const SizeI pixels = _renderer->OutputSize();
    const RectF area = CanvasViewport(pixels).ToOutput(text.caretArea);
    const float toPoints = static_cast<float>(pointsW) / static_cast<float>(std::max(pixels.w, 1));
    SDL_Rect rect{static_cast<int>(area.x * toPoints), static_cast<int>(area.y * toPoints),
                  static_cast<int>(area.w * toPoints), static_cast<int>(area.h * toPoints)};
    SDL_SetTextInputRect(&rect);
}

void SdlWindow::Feed(const SDL_Event& event, InputState& input, TextInputState& text) {
    if (_gamepads.Feed(event, input))
        return;
    switch (event.type) {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_SYSWMEVENT:
            X11Watch::Look(*event.syswm.msg);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            Platform::AppLifecycle::PauseChanged().Emit(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Platform::AppLifecycle::PauseChanged().Emit(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                _closed = true;
            // A minimised desktop window is the app in the background.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Platform::AppLifecycle::PauseChanged().Emit(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                Platform::AppLifecycle::PauseChanged().Emit(false);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                _needsRedraw = true;
            }
            break;
        // Some renderers lose what was drawn into textures: the kept layer must be drawn anew.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _needsRedraw = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PointerPressed(ToCanvas(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PointerReleased(ToCanvas(static_cast<float>(event.button.x),
                                               static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            input.PointerMoved(
                ToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are fractions of the window.
            int pointsW = 1, pointsH = 1;
            SDL_GetWindowSize(_window.get(), &pointsW, &pointsH);
            const Vector2 at = ToCanvas(event.tfinger.x * static_cast<float>(pointsW),
                                        event.tfinger.y * static_cast<float>(pointsH));
            if (event.type == SDL_FINGERDOWN)
                input.PointerPressed(at);
            if (event.type == SDL_FINGERUP)
                input.PointerReleased(at);
            if (event.type == SDL_FINGERMOTION)
                input.PointerMoved(at);
            break;
        }
        case SDL_KEYDOWN:
            // While the input method composes, it takes the keys itself.
            if (_textInputOn && text.composition.empty() && FeedTextKey(event.key, text))
                break;
            if (event.key.repeat)
                break;
            if (event.key.keysym.scancode == SDL_SCANCODE_F11) {
                ToggleFullscreen();
            } else if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                       event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                input.BackPressed();
            } else if (const auto key = PagingKey(event.key.keysym.scancode,
                                                  (event.key.keysym.mod & KMOD_SHIFT) != 0)) {
                input.KeyPressed(*key);
            }
            break;
        case SDL_MOUSEWHEEL: {
            const float steps = event.wheel.preciseY;
            input.WheelScrolled(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
            break;
        }
        case SDL_TEXTINPUT:
            text.Type(event.text.text);
            text.ClearComposition();
            break;
        case SDL_TEXTEDITING:
            text.SetComposition(event.edit.text, event.edit.start);
            break;
        // A long composition comes whole here instead of cut to the short event's 32 bytes.
        case SDL_TEXTEDITING_EXT:
            text.SetComposition(event.editExt.text ? event.editExt.text : "", event.editExt.start);
            SDL_free(event.editExt.text);
            break;
        default:
            break;
    }
}

}  // namespace Engine::Sdl

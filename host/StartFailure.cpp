/*
 * Tells the player in a small SDL window why the game cannot start, and blocks until it is closed.
 * The constructor reads the wording and the button's label straight from the package's SQLite
 * table and settles what to say when they are missing. `show` then renders both texts, sizes the
 * window to fit them and runs an event loop of its own.
 */
#include "host/StartFailure.h"

#include "data/strings/Format.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>

namespace pomo::host {
namespace {

constexpr int kWidth = 560;
constexpr int kTextWidth = 500;
constexpr int kMargin = 30;
constexpr int kFontSize = 20;
constexpr SDL_Rect kButtonSize{0, 0, 150, 46};
constexpr SDL_Color kBoard{232, 245, 253, 255};
constexpr SDL_Color kInk{34, 58, 94, 255};
constexpr SDL_Color kButton{64, 148, 222, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

/// One text of the package, or nothing when the package cannot be read.
std::string packagedText(const std::string& package, engine::Language language, Text number)
{
    sqlite3* opened = nullptr;
    // `immutable=1` makes SQLite read without locks or change checks, so the package may lie in a
    // read-only place. The parameter counts only because the open flags allow a URI.
    const std::string path = "file:" + package + "/Table/LocalizedString.sqlite?immutable=1";
    sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands out a handle even when opening fails, and that one has to be closed
    // too. The result of opening is not looked at: a failure shows when the query is prepared.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    // A column's name cannot be bound as a parameter, hence one whole query for each language.
    const char* query = language == engine::Language::Korean ? "SELECT Text_KOR FROM TB_LocalizedStr WHERE Idx = ?"
                                                             : "SELECT Text_ENG FROM TB_LocalizedStr WHERE Idx = ?";
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database.get(), query, -1, &prepared, nullptr) != SQLITE_OK)
        return {};
    // Declared after the database, so it is finalized before the database closes; `sqlite3_close`
    // refuses while a statement is still open.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
    sqlite3_bind_int(prepared, 1, static_cast<int>(number));
    if (sqlite3_step(prepared) != SQLITE_ROW)
        return {};
    // The characters belong to the statement, so they are copied into the returned string before
    // it is finalized. A NULL in the table gives a null pointer, and so an empty text.
    const auto* words = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    return words ? words : "";
}

// The freeing function is part of the type, so these pointers carry no deleter of their own, and
// none can be made with the wrong one. A null pointer is never passed to it.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* thing) const { Free(thing); }
};
using Window = std::unique_ptr<SDL_Window, Freed<SDL_Window, SDL_DestroyWindow>>;
using Renderer = std::unique_ptr<SDL_Renderer, Freed<SDL_Renderer, SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, Freed<SDL_Texture, SDL_DestroyTexture>>;
using Surface = std::unique_ptr<SDL_Surface, Freed<SDL_Surface, SDL_FreeSurface>>;
using FontFile = std::unique_ptr<TTF_Font, Freed<TTF_Font, TTF_CloseFont>>;

Texture rendered(SDL_Renderer* renderer, TTF_Font* font, const std::string& words, SDL_Color color, SDL_Rect& size)
{
    // Lines wrap at `kTextWidth`. Only the width and height of `size` are set, as the caller
    // places the text afterwards; if nothing can be rendered, `size` stays as it was.
    const Surface surface(TTF_RenderUTF8_Blended_Wrapped(font, words.c_str(), color, kTextWidth));
    if (!surface)
        return nullptr;
    size.w = surface->w;
    size.h = surface->h;
    return Texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
}

void fill(SDL_Renderer* renderer, SDL_Color color, const SDL_Rect* area)
{
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    if (area)
        SDL_RenderFillRect(renderer, area);
    else
        SDL_RenderClear(renderer);
}

bool inside(const SDL_Rect& area, int x, int y)
{
    const SDL_Point point{x, y};
    return SDL_PointInRect(&point, &area) == SDL_TRUE;
}

} // namespace

// Each text opens the database anew, and no handle outlives the constructor. Of the font only the
// path is kept; `show` opens it.
StartFailure::StartFailure(const std::string& package, engine::Language language, Text wording,
                           const std::string& detail)
    : m_message(formatText(packagedText(package, language, wording), {detail})),
      m_button(packagedText(package, language, Text::WindowOk)), m_font(package + "/font/NanumGothicBold.ttf")
{
    // Without the package's texts, the bare reason still says what is wrong.
    if (m_message.empty() || m_message == detail)
        m_message = detail;
    if (m_button.empty())
        m_button = "OK";
}

void StartFailure::show() const
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return;
    const bool typeReady = TTF_WasInit() > 0 || TTF_Init() == 0;
    const FontFile font(typeReady ? TTF_OpenFont(m_font.c_str(), kFontSize) : nullptr);
    if (font)
        TTF_SetFontWrappedAlign(font.get(), TTF_WRAPPED_ALIGN_CENTER);
    // Hidden and of a provisional height: the texts need a renderer, the renderer needs a window,
    // and the final height is known only once the texts are rendered.
    const Window window(
        SDL_CreateWindow("Pomo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, 200, SDL_WINDOW_HIDDEN));
    const Renderer renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
    // Without type or renderer nothing could be read in the window, so it is never shown.
    if (!font || !renderer) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }

    SDL_Rect textArea{};
    SDL_Rect buttonTextArea{};
    const Texture words = rendered(renderer.get(), font.get(), m_message, kInk, textArea);
    const Texture buttonWords = rendered(renderer.get(), font.get(), m_button, kWhite, buttonTextArea);
    // With a text 48 high this is 30 + 48 + 30 + 46 + 30 = 184. The button's top is then at 184 -
    // 30 - 46 = 108, which is 30 below the text's end at 78.
    const int height = kMargin + textArea.h + kMargin + kButtonSize.h + kMargin;
    textArea.x = (kWidth - textArea.w) / 2;
    textArea.y = kMargin;
    SDL_Rect button = kButtonSize;
    button.x = (kWidth - button.w) / 2;
    button.y = height - kMargin - button.h;
    buttonTextArea.x = button.x + (button.w - buttonTextArea.w) / 2;
    buttonTextArea.y = button.y + (button.h - buttonTextArea.h) / 2;
    SDL_SetWindowSize(window.get(), kWidth, std::max(height, 120));
    // Centred again, because the new height would leave the window off the middle.
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window.get());
    SDL_RaiseWindow(window.get());

    // Everything is drawn anew after each event, which also restores a window that was covered.
    // Between events the loop sleeps.
    for (bool open = true; open;) {
        fill(renderer.get(), kBoard, nullptr);
        SDL_RenderCopy(renderer.get(), words.get(), nullptr, &textArea);
        fill(renderer.get(), kButton, &button);
        SDL_RenderCopy(renderer.get(), buttonWords.get(), nullptr, &buttonTextArea);
        SDL_RenderPresent(renderer.get());

        SDL_Event event;
        // A failed wait ends the loop; going on would spin without ever seeing a closing event.
        if (SDL_WaitEvent(&event) == 0)
            break;
        switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT: open = event.window.event != SDL_WINDOWEVENT_CLOSE; break;
        case SDL_KEYUP:
            open = event.key.keysym.sym != SDLK_RETURN && event.key.keysym.sym != SDLK_KP_ENTER &&
                   event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK;
            break;
        // Where the mouse button is released decides; a release beside the button leaves the
        // window open.
        case SDL_MOUSEBUTTONUP: open = !inside(button, event.button.x, event.button.y); break;
        default: break;
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace pomo::host

/*
 * Measures characters and lines with SDL_ttf for a font made of a main and a fallback stream. Each
 * stream's face is opened on first use, through SDL_RWops callbacks that read the stream. One face
 * per stream serves all styles: Face switches it to the size and style asked for, so a returned
 * face keeps them only until a call asks for others. Advances are cached, which spares these
 * switches for characters already measured.
 */
#include "engine/backends/sdl/sdl_font.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

namespace Engine::Sdl {

namespace {

int PixelSize(const TextStyle& style) {
    // 17.6 gives 18, and 0.2 is raised to 1.
    return std::clamp(static_cast<int>(std::lround(style.size)), 1, 1000);
}

int StyleBits(const TextStyle& style) {
    return (style.bold ? TTF_STYLE_BOLD : 0) | (style.italic ? TTF_STYLE_ITALIC : 0);
}

// The stream is read at explicit offsets and keeps no place of its own, so each open face has its
// place here. The shared pointer keeps the stream alive as long as the face may read.
struct StreamCursor {
    std::shared_ptr<const Resources::FileStream> stream;
    Sint64 position = 0;
};

StreamCursor& CursorOf(SDL_RWops* rw) {
    return *static_cast<StreamCursor*>(rw->hidden.unknown.data1);
}

Sint64 StreamSize(SDL_RWops* rw) {
    return static_cast<Sint64>(CursorOf(rw).stream->Size());
}

Sint64 StreamSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    StreamCursor& cursor = CursorOf(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? cursor.position
                                                : static_cast<Sint64>(cursor.stream->Size());
    // Only a place before the start is refused, with the -1 that SDL_SetError returns; a place
    // past the end is accepted.
    if (base + offset < 0)
        return SDL_SetError("seek before the start of the font");
    cursor.position = base + offset;
    return cursor.position;
}

size_t StreamRead(SDL_RWops* rw, void* buffer, size_t size, size_t count) {
    StreamCursor& cursor = CursorOf(rw);
    if (size == 0)
        return 0;
    const uint64_t read = cursor.stream->Read(static_cast<uint64_t>(cursor.position), buffer,
                                              static_cast<uint64_t>(size) * count);
    // Moves by the bytes read, while the result counts whole items: 10 bytes read as items of 4
    // move the place by 10 and return 2.
    cursor.position += static_cast<Sint64>(read);
    return static_cast<size_t>(read / size);
}

size_t StreamWrite(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("a font file is read-only");
    return 0;
}

int StreamClose(SDL_RWops* rw) {
    // The cursor goes first, as the only pointer to it lies in the SDL_RWops freed next.
    delete &CursorOf(rw);
    SDL_FreeRW(rw);
    return 0;
}

// An SDL_RWops over the stream, freed by its close.
SDL_RWops* OpenRw(std::shared_ptr<const Resources::FileStream> stream) {
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr)
        return nullptr;
    rw->size = StreamSize;
    rw->seek = StreamSeek;
    rw->read = StreamRead;
    rw->write = StreamWrite;
    rw->close = StreamClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Belongs to the SDL_RWops from here on; StreamClose deletes it.
    rw->hidden.unknown.data1 = new StreamCursor{std::move(stream)};
    return rw;
}

}  // namespace

SdlFont::SdlFont(std::string name, std::shared_ptr<const Resources::FileStream> main,
                 std::shared_ptr<const Resources::FileStream> fallback)
    : _name(std::move(name)) {
    _main.stream = std::move(main);
    _fallback.stream = std::move(fallback);
}

SdlFont::~SdlFont() {
    for (Source* source : {&_main, &_fallback}) {
        // Also closes the SDL_RWops underneath, and so lets go of the stream.
        if (source->face)
            TTF_CloseFont(source->face);
    }
}

TTF_Font* SdlFont::Face(Source& source, const TextStyle& style) {
    const int size = PixelSize(style);
    const int bits = StyleBits(style);
    if (!source.opened) {
        // Set before the attempt, so a font that fails to open is not tried again for each
        // character.
        source.opened = true;
        SDL_RWops* rw = source.stream ? OpenRw(source.stream) : nullptr;
        // The 1 hands the SDL_RWops over to SDL_ttf, which closes it with the face, or at once if
        // opening fails.
        source.face = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (source.face) {
            // Without kerning a character's advance does not depend on its neighbours, so Advance
            // can cache it by character alone.
            TTF_SetFontKerning(source.face, 0);
            TTF_SetFontStyle(source.face, bits);
            TTF_SetFontHinting(source.face, TTF_HINTING_LIGHT);
            source.size = size;
            source.style = bits;
        } else if (source.stream && !_reportedFailure) {
            _reportedFailure = true;
            Log::Error(fmt::format("cannot open font {}: {}", _name, TTF_GetError()));
        }
    }
    if (!source.face)
        return nullptr;
    // Each change drops SDL_ttf's glyph cache of the face; text is drawn a label at a time.
    if (source.size != size && TTF_SetFontSize(source.face, size) == 0)
        source.size = size;
    if (source.style != bits) {
        TTF_SetFontStyle(source.face, bits);
        source.style = bits;
    }
    return source.face;
}

TTF_Font* SdlFont::FaceFor(char32_t c, const TextStyle& style) {
    TTF_Font* main = Face(_main, style);
    if (main && TTF_GlyphIsProvided32(main, c))
        return main;
    // The fallback is opened only once a character is missing from the main face.
    if (TTF_Font* fallback = Face(_fallback, style);
        fallback && TTF_GlyphIsProvided32(fallback, c)) {
        return fallback;
    }
    // Neither face has the character, so the main one stands in with its missing-glyph sign; null
    // if the main face did not open.
    return main;
}

float SdlFont::Advance(char32_t c, const TextStyle& style) {
    // The character fills the low 32 bits, the style starts at bit 32 and the size at bit 40, so
    // they cannot overlap. The size is the rounded one: 23.6 and 24.2 share the entry for 24.
    const uint64_t key = (static_cast<uint64_t>(PixelSize(style)) << 40) |
                         (static_cast<uint64_t>(StyleBits(style)) << 32) | c;
    if (const auto found = _advances.find(key); found != _advances.end())
        return found->second;
    float advance = 0;
    if (TTF_Font* face = FaceFor(c, style)) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, value = 0;
        if (TTF_GlyphMetrics32(face, c, &minX, &maxX, &minY, &maxY, &value) == 0) {
            advance = static_cast<float>(value);
        }
    }
    // A failed measurement is kept as 0 too and is not repeated.
    _advances[key] = advance;
    return advance;
}

LineMetrics SdlFont::Line(const TextStyle& style) {
    // The main face sets the line height, even for text whose characters come from the fallback.
    TTF_Font* face = Face(_main, style);
    if (!face)
        face = Face(_fallback, style);
    // With no face at all the layout still gets usable numbers: size 20 gives 16 and 24.
    if (!face)
        return {style.size * 0.8f, style.size * 1.2f};
    return {static_cast<float>(TTF_FontAscent(face)), static_cast<float>(TTF_FontLineSkip(face))};
}

}  // namespace Engine::Sdl

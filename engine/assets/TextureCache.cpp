/*
 * Keeps one texture per path and loads pictures either at once or through a worker thread. The
 * worker only reads and decodes; it posts each image to the main thread's queue, where complete()
 * makes the texture and calls the waiting completion. Completions run in the order of the
 * loadAsync() calls, whether or not their pictures needed decoding.
 */
#include "engine/assets/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/PictureSize.h"
#include "engine/render/Renderer.h"
#include "engine/services/Files.h"
#include "engine/services/Scheduler.h"

#include <condition_variable>
#include <deque>
#include <fstream>
#include <thread>
#include <unordered_map>

namespace engine {

namespace {

std::optional<Image> decodeFile(const Files& files, const std::string& path)
{
    const auto bytes = files.read(path);
    return bytes ? Image::decode(*bytes) : std::nullopt;
}

std::optional<Size> readPngSize(const std::string& fullPath)
{
    std::string header(kPngHeaderSize, '\0');
    std::ifstream(fullPath, std::ios::binary).read(header.data(), std::ssize(header));
    return pictureSize(header);
}

} // namespace

// The mutex guards only the waiting list. Textures and completions have no lock, so they belong to
// the main thread.
struct TextureCache::State : Owner {
    Ref<Texture> keep(const std::string& path, Ref<Texture> texture)
    {
        if (!texture) {
            reportMissing("picture", path);
            return nullptr;
        }
        texture->setName(path);
        // If the path was loaded in the meantime, the first texture stays and the new one is
        // dropped, so all users share one. Missing pictures are not stored and are looked for
        // again next time.
        return textures.try_emplace(path, std::move(texture)).first->second;
    }

    Ref<Texture> keep(const std::string& path, const std::optional<Image>& image)
    {
        return keep(path, image ? renderer().makeTexture(*image) : nullptr);
    }

    void decodeWaiting(const std::stop_token& stop, const Files& files, MainThreadQueue& queue, const Watch& watch)
    {
        std::unique_lock lock(mutex);
        // After a stop request the wait no longer blocks, and the loop ends once the list is
        // empty.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
            const std::string path = waiting.front();
            lock.unlock();
            // The picture is decoded here on the worker, while the capture is built and the lock
            // is free; only the body runs later.
            queue.post(watch, [this, path, image = path.empty() ? std::nullopt : decodeFile(files, path)] {
                complete(path, image);
            });
            lock.lock();
            // Removed only after posting, so an empty list means that every result is already in
            // the queue.
            waiting.pop_front();
            changed.notify_all();
        }
    }

    void complete(const std::string& path, const std::optional<Image>& image)
    {
        if (!path.empty())
            keep(path, image);
        // Taken off first, because the completion may call loadAsync() and add to the same line.
        const auto [owner, completion] = std::move(completions.front());
        completions.pop_front();
        // If the owner is gone the call is skipped, but the texture stays cached.
        if (owner)
            completion();
    }

    std::unordered_map<std::string, Ref<Texture>> textures;
    std::deque<std::pair<Watch, std::function<void()>>> completions;

    std::mutex mutex;
    std::condition_variable_any changed;
    /// An empty path only holds its completion's place in the line.
    std::deque<std::string> waiting;
    // Declared last and so destroyed first: its destructor asks for a stop and joins while the
    // members that the worker uses still exist.
    std::jthread worker;
};

TextureCache::TextureCache() : m_state(std::make_unique<State>()) {}
TextureCache::~TextureCache() = default;

Ref<Texture> TextureCache::load(const std::string& path)
{
    if (const auto found = m_state->textures.find(path); found != m_state->textures.end())
        return found->second;
    // Only the package's own pictures are trusted to be whole.
    if (!renderer().hasPixels() && !path.starts_with('/')) {
        // A renderer without pixels needs just the size, which the header gives; if that fails,
        // the whole file is decoded below.
        if (const auto size = readPngSize(files().fullPath(path)))
            return m_state->keep(path, make<Texture>(*size));
    }
    return m_state->keep(path, decodeFile(files(), path));
}

void TextureCache::loadAsync(const Owner& owner, const std::string& path, std::function<void()> completion)
{
    State& state = *m_state;
    // The worker starts with the first request and is given the files and the queue, so it need
    // not call the global functions.
    if (!state.worker.joinable()) {
        state.worker =
            std::jthread([&state, &files = files(), queue = mainThreadQueue(), watch = state.watch()](
                             const std::stop_token& stop) { state.decodeWaiting(stop, files, *queue, watch); });
    }
    const bool needsDecoding = renderer().hasPixels() && !state.textures.contains(path);
    if (!needsDecoding)
        load(path);

    // Added before the path is, so that complete() finds its entry at the front.
    state.completions.emplace_back(owner.watch(), std::move(completion));
    const std::lock_guard lock(state.mutex);
    state.waiting.push_back(needsDecoding ? path : "");
    state.changed.notify_all();
}

void TextureCache::waitUntilIdle()
{
    // Waits for decoding only; textures and completions follow when the main thread runs its
    // queue.
    std::unique_lock lock(m_state->mutex);
    m_state->changed.wait(lock, [this] { return m_state->waiting.empty(); });
}

void TextureCache::purge()
{
    m_state->textures.clear();
}

} // namespace engine

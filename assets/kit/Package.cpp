/*
 * Turns tables of pictures and particle effects into PNG and property list files. The public add
 * methods each hand Folder::write() an encoder, which paints or describes the content and reports
 * whether the result depends on the language. write() runs the encoder for its first target and
 * repeats it for later targets only when that report says so, then saves the bytes. Errors travel
 * up as exceptions, and files saved before one stay on disk.
 */
#include "kit/Package.h"

#include "kit/Sheet.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace art {

namespace {

void save(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a failure to write buffered bytes would only show in the destructor,
    // which reports nothing.
    if (!(file << bytes).flush())
        throw std::runtime_error("cannot write " + path.string());
}

// Rethrows any failure with the picture's name in front, so that the faulty table row can be
// found.
Image paint(const Picture& picture, Language language, bool& dependsOnLanguage)
{
    try {
        Image image(picture.size);
        Canvas canvas(image, language);
        canvas.draw(picture.drawing);
        // Read after drawing, because the canvas learns this from what is drawn. `|=` keeps the
        // flag set when an earlier picture of the same sheet has already raised it.
        dependsOnLanguage |= canvas.dependsOnLanguage();
        return image;
    } catch (const std::exception& error) {
        throw std::runtime_error(picture.name + ": " + error.what());
    }
}

// `entries` goes in unescaped, so it must already be valid XML.
std::string propertyList(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries +
           "</dict>\n</plist>\n";
}

// sheet.frames[i] must belong to pictures[i], so the images have to be packed in table order. Each
// string holds the area, the left and top offsets and the picture's full size.
std::string sheetDescription(const Pictures& pictures, const Sheet& sheet)
{
    std::string entries;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [area, left, top] = sheet.frames[i];
        entries += fmt::format("<key>{}</key><string>{} {} {} {} {} {} {} {}</string>\n", pictures[i].name, area.x,
                               area.y, area.w, area.h, left, top, pictures[i].size.w, pictures[i].size.h);
    }
    return propertyList("<key>frames</key>\n<dict>\n" + entries + "</dict>\n");
}

std::string emitterDescription(const Emitter& emitter, const std::string& texture)
{
    // The bool is formatted as a word, which makes the tag <true/> or <false/>.
    std::string entries = fmt::format("<key>texture</key><string>{}</string>\n<key>count</key><integer>{}</integer>\n"
                                      "<key>additive</key><{}/>\n",
                                      texture, emitter.count, emitter.additive);
    const auto number = [&](const std::string& key, double value) {
        // {:g} keeps six significant digits and drops trailing zeros, so 0.50 is written as 0.5.
        entries += fmt::format("<key>{}</key><real>{:g}</real>\n", key, value);
    };
    const auto spread = [&](const std::string& key, Spread range) {
        number(key, range.value);
        if (range.variance != 0)
            number(key + "Variance", range.variance);
    };
    number("duration", emitter.duration);
    if (emitter.rate > 0)
        number("rate", emitter.rate);
    spread("life", emitter.life);
    spread("angle", emitter.angle);
    spread("speed", emitter.speed);
    number("spreadX", emitter.spread.x);
    number("spreadY", emitter.spread.y);
    number("gravityX", emitter.gravity.x);
    number("gravityY", emitter.gravity.y);
    number("drag", emitter.drag);
    spread("startSize", emitter.startSize);
    spread("endSize", emitter.endSize);
    spread("rotation", emitter.rotation);
    spread("spin", emitter.spin);
    // A colour with variance gets no end colour: red 0.8 with variance 0.1 writes startRed and
    // startRedVariance but no endRed. The alphas below are written either way.
    for (const auto& [name, channel] : {std::pair{"Red", &Color::r}, {"Green", &Color::g}, {"Blue", &Color::b}}) {
        spread(std::string("start") + name, {emitter.startColor.*channel, emitter.colorVariance});
        if (emitter.colorVariance == 0)
            number(std::string("end") + name, emitter.endColor.*channel);
    }
    number("startAlpha", emitter.startColor.a);
    number("endAlpha", emitter.endColor.a);
    return propertyList(entries);
}

} // namespace

std::string numbered(const std::string& prefix, int number)
{
    // Two digits is a minimum, so 120 stays 120.
    return fmt::format("{}{:02}.png", prefix, number);
}

Pictures frames(const std::string& prefix, int first, int last, Size size,
                const std::function<void(Canvas&, int)>& draw)
{
    Pictures pictures;
    // The drawing runs after this function has returned, so it needs its own copies of `draw` and
    // `number`.
    for (int number = first; number <= last; ++number)
        pictures.push_back({numbered(prefix, number), size, [=](Canvas& c) { draw(c, number); }});
    return pictures;
}

Pictures operator+(Pictures first, const Pictures& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void Folder::add(const Pictures& pictures) const
{
    // One write() for each picture keeps the language flags apart: a picture with words doesn't
    // cause the others to be painted again.
    for (const Picture& picture : pictures)
        write({picture.name}, [&](Language language, bool& dependsOnLanguage) {
            return std::vector{paint(picture, language, dependsOnLanguage).png()};
        });
}

void Folder::addSheet(const std::string& name, const Pictures& pictures) const
{
    // The sheet shares one flag, so a single picture with words has the whole sheet painted and
    // packed again for each target. The encoder returns its contents in the order of the names.
    write({name + ".png", name + ".plist"}, [&](Language language, bool& dependsOnLanguage) {
        std::vector<Image> images;
        for (const Picture& picture : pictures)
            images.push_back(paint(picture, language, dependsOnLanguage));
        const Sheet sheet = pack(images);
        return std::vector{sheet.image.png(), sheetDescription(pictures, sheet)};
    });
}

void Folder::addParticles(const std::vector<Effect>& effects) const
{
    for (const Effect& effect : effects) {
        const Emitter& emitter = effect.emitter;
        // "snow.plist" gives "snow_particle.png".
        const std::string texture = std::filesystem::path(effect.name).stem().string() + "_particle.png";
        add({{texture, {emitter.pictureSide, emitter.pictureSide}, emitter.picture}});
        write({effect.name}, [&](Language, bool&) { return std::vector{emitterDescription(emitter, texture)}; });
    }
}

// `encode` must return one string for each name, in the same order, as contents[i] isn't checked.
// With English and Korean targets, a picture without words is encoded once and saved twice; one
// with words is encoded twice.
void Folder::write(const std::vector<std::string>& names, const Encoder& encode) const
{
    std::vector<std::string> contents;
    bool dependsOnLanguage = false;
    for (const Target& target : m_targets) {
        if (contents.empty() || dependsOnLanguage)
            contents = encode(target.language, dependsOnLanguage);
        for (size_t i = 0; i < names.size(); ++i)
            save(std::filesystem::path(target.path) / names[i], contents[i]);
    }
}

Folder Package::folder(const std::string& path) const
{
    // English comes first, so its rendering is the one reused for Korean when nothing depends on
    // the language.
    return Folder({{m_root + "/Eng/" + path, Language::English}, {m_root + "/Kor/" + path, Language::Korean}});
}

Folder Package::shared(const std::string& path) const
{
    return Folder({{m_root + "/" + path, Language::English}});
}

} // namespace art

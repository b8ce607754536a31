/*
 * Keeps the typed value apart from the text the label shows: typing and deleting build a new value
 * and hand it to setValue, which switches text and opacity together. Whether the field is being
 * edited is not stored here but read from the input's focus.
 */
#include "engine/ui/TextField.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr std::size_t kMaxBytes = 256;
constexpr int kPlaceholderOpacity = 128;
constexpr double kCaretPeriod = 1;
constexpr float kCaretWidth = 2;

} // namespace

TextField::TextField(std::string placeholder, std::string fontPath, float fontSize)
    : Label({}, std::move(fontPath), fontSize), m_placeholder(std::move(placeholder))
{
    setValue({});
}

void TextField::setValue(std::string value)
{
    m_value = std::move(value);
    setText(m_value.empty() ? m_placeholder : m_value);
    setOpacity(m_value.empty() ? kPlaceholderOpacity : 255);
}

void TextField::beginEditing()
{
    input().setFocus(this);
}

void TextField::endEditing()
{
    // Another field may hold the focus by now, and must not lose it here.
    if (isEditing())
        input().setFocus(nullptr);
}

bool TextField::isEditing() const
{
    return input().focus() == this;
}

void TextField::insert(std::string_view utf8)
{
    utf8 = utf8.substr(0, utf8.find_first_of("\r\n"));
    // The limit counts bytes, not letters: at 255 a two-byte letter is refused while a one-byte
    // letter still fits.
    if (m_value.size() + utf8.size() <= kMaxBytes)
        setValue(m_value + std::string(utf8));
}

void TextField::deleteLastCharacter()
{
    std::size_t length = m_value.size();
    // Steps back over continuation bytes to the lead byte, so that C3 A9 goes as one letter; an
    // empty value stays empty.
    while (length > 0 && (m_value[--length] & 0xC0) == 0x80) {
    }
    setValue(m_value.substr(0, length));
}

void TextField::draw(Renderer& renderer, const Transform& toWorld)
{
    Label::draw(renderer, toWorld);
    const bool caret = isEditing() && std::fmod(director().time(), kCaretPeriod) <= kCaretPeriod / 2;
    // The blink alters no text, so each flip of the caret has to be reported by itself.
    if (std::exchange(m_caretShown, caret) != caret)
        markChanged();
    if (!caret)
        return;
    const Rect letters = textRect();
    const float x = m_value.empty() ? letters.left() - 2 * kCaretWidth : letters.right() + kCaretWidth;
    renderer.draw(Quad::over({{x, letters.bottom()}, {kCaretWidth, letters.size.height}}, toWorld, nullptr, color()));
}

} // namespace engine

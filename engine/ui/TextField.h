#pragma once

#include "engine/ui/Label.h"

namespace engine {

/// One line of typed text. Shows its placeholder, dimmed, while it is empty.
class TextField final : public Label {
public:
    TextField(std::string placeholder, std::string fontPath, float fontSize);

    const std::string& value() const { return m_value; }
    void setValue(std::string value);

    /// Takes the keyboard, until `endEditing`, the return key or the field's removal.
    void beginEditing();
    void endEditing();
    bool isEditing() const;

    /// Typing that would make the line too long is refused whole.
    void insert(std::string_view utf8);
    void deleteLastCharacter();

private:
    void draw(Renderer& renderer, const Transform& toWorld) override;

    std::string m_placeholder;
    std::string m_value;
    bool m_caretShown = false;
};

} // namespace engine

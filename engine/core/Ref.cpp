#include "engine/core/Ref.h"

namespace engine {

Watch Owner::watch() const
{
    if (!m_token)
        m_token = std::make_shared<char>();
    return Watch(m_token);
}

void Object::dropReference() const
{
    if (--m_references > 0)
        return;
    // Destructors may call out; nothing they reach must call back in, or count this object down a second time.
    const_cast<Object*>(this)->endCallbacks();
    m_references = 1;
    delete this;
}

} // namespace engine

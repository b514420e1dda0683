/*
 * Holds one backend for the whole program, replaced by setBackend and asked afresh on each call to
 * text().
 */
#include "platform/ui/Clipboard.h"

namespace engine {

namespace {

Clipboard::Backend& backend()
{
    static Clipboard::Backend b;
    return b;
}

}  // namespace

void Clipboard::setBackend(Backend pBackend)
{
    backend() = std::move(pBackend);
}

std::string Clipboard::text()
{
    return backend().text ? backend().text() : std::string();
}

}  // namespace engine

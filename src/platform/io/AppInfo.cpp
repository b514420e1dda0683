/*
 * Supplies the application's fixed name and the version string compiled in.
 */
#include "platform/io/AppInfo.h"

namespace engine {

std::string_view AppInfo::name()
{
    return "Orbolith";
}

std::string_view AppInfo::version()
{
    return ORBOLITH_VERSION;
}

}  // namespace engine

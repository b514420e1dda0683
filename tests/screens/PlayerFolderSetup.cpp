/*
 * Registers the player folder during static initialisation, not from a test.
 */
#include "support/PlayerFolder.h"

namespace {

const bool playerFolder = test::registerPlayerFolder();

}  // namespace

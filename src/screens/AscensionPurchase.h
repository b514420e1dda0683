#pragma once
// The one way the screens buy the next ascension level: the game record's purchase checks only the price, so the
// maximum level and the tutorial, which never offer the purchase, are checked here for every button that buys.

class AscensionPurchase {
public:
    // True when the game in progress is below the maximum level and not a tutorial, whatever the stock.
    static bool isOffered();
    // Spends the price and raises the level when offered and paid; false changes nothing.
    static bool buy();
};

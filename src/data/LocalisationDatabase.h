#pragma once
// The table from a text key to its text in the player's language, built from the text data asset. So far only
// the hand-over from the text import; the lookup and the choice of language come with the table itself.

class TextDataSO;

class LocalisationDatabase {
public:
    // The one table, made at its first use.
    static LocalisationDatabase& Instance();

    // Chooses the language again and rebuilds the table from the text asset, which the text import calls after
    // every good import.
    void updateDictionnary(const TextDataSO& pTextData);
};

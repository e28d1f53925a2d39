#pragma once

class TextStore;
class TForm01_Projektverwaltung;
class TForm01_PositionHinzufugen;
class TForm01_EditPosition;
class TForm01_PositionEntfernen;
class TForm01_Projektdaten;

// Ties the project panel's string members to their language texts.
void attachProjectTreeTexts(TextStore& store, TForm01_Projektverwaltung& tree);
// Ties the position dialogs' messages to their language texts.
void attachPositionDialogTexts(TextStore& store, TForm01_PositionHinzufugen& add, TForm01_EditPosition& edit,
                               TForm01_PositionEntfernen& remove, TForm01_Projektdaten& projectData);

#pragma once

class TextStore;
class TForm01_Projektverwaltung;

// Ties the project panel's string members to their language texts.
void attachProjectTreeTexts(TextStore& store, TForm01_Projektverwaltung& tree);

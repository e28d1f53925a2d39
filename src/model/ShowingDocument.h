#pragma once

struct Document;

// Marks the time the program puts a document on its windows as a whole: a position's load (a
// switch, Open) and a language switch. A state set in code then is what the
// document already holds, no choice of the user's: the choice rows bound to the document write
// nothing while it lasts, and the showing steps write the choices they show into the document
// themselves. The marks nest.
class ShowingDocument {
public:
    explicit ShowingDocument(const Document& m);
    ~ShowingDocument();
    ShowingDocument(const ShowingDocument&) = delete;
    ShowingDocument& operator=(const ShowingDocument&) = delete;

private:
    const Document* m_;
};

// True while the program puts that document on its windows (ShowingDocument).
bool documentBeingShown(const Document& m);

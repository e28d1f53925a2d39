/*
 * Hands the same marks, unfiltered, to seven windows in turn, even when there are none; a further
 * window with an input the checks can name has to be added here to receive them.
 */
#include "app/FindingControls.h"

#include "app/App.h"
#include "app/Form_Options.h"
#include "panels/Form_02_SchieneSchraube.h"
#include "panels/Form_03_Beton.h"
#include "panels/Form_06_Randbewehrung.h"
#include "panels/Form_07_Belastung.h"
#include "panels/Form_09_Konsolenabmessungen.h"
#include "panels/Form_Ergebnis.h"

void MarkInputsOnWindows(App& app, const InputMarks& marks) {
    app.window<TForm02_SchieneSchraube>().MarkInputs(marks);
    app.window<TForm03_Beton>().MarkInputs(marks);
    app.window<TForm06_Randbewehrung>().MarkInputs(marks);
    app.window<TForm07_Belastung>().MarkInputs(marks);
    app.window<TForm09_3_Konsolenabmessungen>().MarkInputs(marks);
    app.window<TFormErgebnis>().MarkInputs(marks);
    app.window<TFormOptions>().MarkInputs(marks);
}

#pragma once
// The global library's selector of product lines (LINEAS), known by their
// names: the caller sets GLOBALREQUEST and may leave a name in LIN.DESCRIP to
// start at; a choice leaves the line in LIN and GLOBALRESPONSE completed.
void SELECLINEAS();

#pragma once
// The global library's selector of product groups (GRUPOS), known by their
// names: the caller sets GLOBALREQUEST and may leave a name in GRU.DESCRIP to
// start at; a choice leaves the group in GRU and GLOBALRESPONSE completed.
void SELECGRUPOS();

#pragma once
// The global library's selector of departments (DEPARTML): the caller sets
// GLOBALREQUEST and may leave a code in DEP.CODDEP to start at; a choice
// leaves the department in DEP and GLOBALRESPONSE completed.
void SELECDEPARTAMENTOS();

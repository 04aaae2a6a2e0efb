#pragma once
/*
 * The C entry point of a fiscal-printer library, as the programs load it at
 * run time (a shared library named by the station settings):
 *
 *   int IfReportesFiscales(const char* request, char* answer, int answerSize);
 *
 * request     the request text, UTF-8, zero-terminated: the fields separated
 *             by "|" and ended by a carriage return.
 * answer      where the library writes its answer, UTF-8, zero-terminated;
 *             at most answerSize - 1 characters and the terminator.
 * return      the length of the answer written (0 or more), or a negative
 *             number when the library could not produce any answer (the
 *             answer is then an empty text).
 *
 * What the answer says is the library's own business; the programs do not
 * read it.
 */
#ifdef __cplusplus
extern "C" {
#endif

typedef int (*IfReportesFiscalesEntry)(const char* request, char* answer, int answerSize);

#define FISCAL_PRINTER_ENTRY_NAME "IfReportesFiscales"

#ifdef __cplusplus
}
#endif

#pragma once
// The pending I/O error of the text-file layer: a failed open, read, write or close leaves its
// number here, and the caller reads it as the original programs read their I/O result. The path
// layer leaves its own failures here too, so it stands below both.
// Error numbers: 2 file not found, 3 path not found, 4 too many open files, 5 access denied,
// 100 read error, 101 write error, 103 file not open, 104 not open for input, 105 not open for
// output, 106 invalid numeric format.

// Reads the pending I/O error and clears it (0 when there is none).
int resultado_es();
// Looks at the pending I/O error without clearing it.
int error_es_pendiente();
// Leaves an error pending (the layer itself, and tests).
void fija_error_es(int codigo);
// The original error number of an errno value from an open of `ruta_host`.
int codigo_error_es(int numero_errno, bool carpeta_existe);

#pragma once
// The small helpers that the drawing programs share for reading their keyword-block files (the
// project data file, the drawing project's point file, the deck setting-out files and their own
// intermediate files): testing and opening files, finding a header line, reporting I/O errors,
// splitting a line, normalising a numeric field, decoding a reinforcement notation (5Ø12,
// Ø16a0.20), a few numeric helpers of the abutment program and the rounding of a bar count that
// every drawing program uses.
//
// Diagnostics never show a dialog and never stop the program: each is one line appended to the
// drawing-suite menu memo (escribe_mensaje_menu), "Error" on a line of its own before the line that
// explains it, and the caller goes on. Only the platform's own failures end a request: reading a
// file left closed (ErrorES), a data file that cannot be opened by comprueba_cabecera_datos
// (ErrorES), a notation piece that is not a number (ErrorConversion), an index past a table's
// bounds (ErrorRango).
//
// Paths are in the system's form ("\" separators). Header lines are compared whole, exactly and
// with case, without trimming. Absent values of the reinforcement notation are -1000 (integers)
// and -1000.0 (reals). Directions are in grads, angles returned in radians, chainages in m.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/tabla.hpp"

// Absent count, diameter or spacing of the reinforcement notation.
inline constexpr int kNotacionAusente = -1000;
inline constexpr double kSeparacionAusente = -1000.0;

// The deck's transverse passive reinforcement, as the abutment program and the deck drawings read
// it. Tables are 1-based.
struct Reg_ArmaduraPasivaTransversal {
  // A stretch of the deck reinforced with one typology: its code (one character, " " when clear)
  // and its start and end abscissas.
  struct Tramo {
    std::string tipologia = " ";
    double abscisa_inicial = 0.0;
    double abscisa_final = 0.0;
  };
  // A typology: its code character, eight integers and eight bar descriptions (up to 20
  // characters each).
  struct Tipologia {
    std::string codigo = " ";
    TablaFija<int, 1, 8> enteros;
    TablaFija<std::string, 1, 8> barras;
  };
  TablaFija<Tramo, 1, 80> secciones_intermedias;
  TablaFija<Tramo, 1, 25> diafragmas;
  int numero_tipologias = 0;
  TablaFija<Tipologia, 1, 20> tipologias;
};

// Span lengths given to calcula_indice_punto_estribo: entries 1 to 43.
using TLongitudesVanos = TablaFija<double, 1, 43>;

// True when carpeta + "\" + nombre + "." + extension opens for reading (it is opened and closed
// again). A missing file is reported as "No existe el archivo :" + path, except with the
// extension "opc", "OPC" or "Opc" (the optional "ZIR.OPC" is looked for silently).
bool existe_archivo_planos(const std::string& carpeta, const std::string& nombre,
                           const std::string& extension);

// Opens carpeta + nombre (joined as given, no separator added) for reading at its start. No status:
// on failure the memo gets "Error" and the reason by the error code, and the file stays closed (a
// later read ends the request with the I/O exception).
void abre_lectura_planos(TArchivoTexto& f, const std::string& carpeta, const std::string& nombre);

// Reads whole lines of the open file until one equals `cabecera`; the file is left on the line
// after it (at its end when the header is the last line, with or without a line break). At the end
// of the file without a match: "Error", "Falta " + cabecera.
void busca_cabecera_planos(const std::string& cabecera, TArchivoTexto& f);
// Those two memo lines of a missing header.
void avisa_falta_cabecera_planos(const std::string& cabecera);

// Whether the project data file ArchivoDatos holds a line equal to `cabecera` (opened, searched
// and closed). Missing: false and "No existe la cabecera " + cabecera. A data file that does not
// open ends the request with ErrorES.
void comprueba_cabecera_datos(const std::string& cabecera, bool& encontrada);

// The same on carpeta + nombre; a file that does not open gives false and no memo line.
void comprueba_cabecera_archivo(const std::string& cabecera, bool& encontrada,
                                const std::string& carpeta, const std::string& nombre);

// The text of an input/output error code as the drawing programs show it ("Error de lectura",
// "Fichero no abierto" …); empty for a code without text.
std::string texto_error_io(int codigo);

// Takes the pending I/O error and clears it. Nothing for none; otherwise "Error", then
// <text of the code> + " en " + archivo (cut to 255 characters) twice. Codes without a text (any
// but 100 to 106 and 200) give an empty text.
void informa_error_io_planos(const std::string& archivo);
// The warning of a file the drawing programs cannot open: a dialog with one OK button,
// "Archivo NO encontrado :" + the file as the host writes it.
void avisa_archivo_no_encontrado_planos(const std::string& archivo);
// Opens `archivo` for reading; false, after that warning, when it does not open.
bool abre_lectura_avisando_planos(TArchivoTexto& f, const std::string& archivo);

// Splits `linea` at `separador` with separa_campos: fields 1..n.
void separa_campos_linea_planos(const std::string& linea, char separador, int& n, TCampos& campos);
// The fields of `linea` split at blanks (n of them); slots past the last field hold "x".
TCampos campos_linea_planos(const std::string& linea, int& n);

// Rewrites the field `valor` (named `nombre` in the memo trace) as a normalised number: three
// decimals ("12.500"), or the shortest general form when those would be ".000" ("7", "5.0004").
// A field that is neither a number nor begins with one becomes "0"; when it has a first word
// (up to a blank or its end) the memo gets the two lines "dato no numérico en ..." and
// "asignaré un valor a ...=0". A pending I/O error met on that path is cleared and traced.
void convierte_formato_dato(std::string& valor, const std::string& nombre);
// The field normalised by convierte_formato_dato, as a real (a field that is no number reads 0).
double real_normalizado_planos(std::string valor, const std::string& nombre);

// Decodes one group, or two joined by "+", of the notation <count>Ø<diameter>,
// Ø<diameter>a<spacing> or a plain number ("í" stands for "Ø" anywhere). Counts and diameters
// start at -1000, spacings at -1000.0; the plain value keeps what it held unless a group is a
// plain number. A piece that is not a number throws ErrorConversion (a count written "5 " before
// its sign among them).
void descompone_notacion_armadura(const std::string& texto, double& valor, int& numero1,
                                  int& diametro1, double& separacion1, int& numero2, int& diametro2,
                                  double& separacion2);

// (100 - (a - b)) * pi / 200: the complement of the difference of two directions in grads, in
// radians.
double calcula_angulo_complementario(double a, double b);

// The number of the abutment's setting-out point: 1 at chainage 0, else vanos * divisiones + 1
// (the span lengths do not change it).
int calcula_indice_punto_estribo(double pk_estribo, int divisiones, int vanos,
                                 const TLongitudesVanos& longitudes);

// Rounds `x` to hundredths in place: up to the next hundredth unless 100 x is less than 0.05
// past a whole number (1.234 -> 1.24, 1.2304 -> 1.23). The whole part truncates toward zero,
// so a negative value goes toward zero (-1.234 -> -1.23). An excess within
// kToleranciaCuentaBarras of 0.05 is that tie (1.2305 is raised to 1.24 however it was computed).
void redondea_a_centesimas(double& x);

// Bar counts along a length. A count of spaces is the quotient of a length by a spacing, and the
// lengths come from coordinates of the job's frame (an element placed on the sheet beside
// another) or from sums of data values, so an exact quotient (4.5, or 5) arrives a few units of
// its last place either side of itself, by where the element stands. A quotient within
// kToleranciaCuentaBarras of a half or of a whole number is taken as exactly that, so that every
// drawing program decides a count on the element's own dimensions. The tolerance is far below a
// thousandth of a bar and far above the noise of any length of a structure (a quotient of
// thousands carries errors of 1e-12).
inline constexpr double kToleranciaCuentaBarras = 1e-9;
// The quotient rounded to the nearest whole number, halves to the even neighbour (4.5 -> 4,
// 1.5 -> 2), however it was computed. The errors of redondea_par (NaN, out of range).
long long redondea_cuenta_barras(double cociente);
// The quotient's whole part toward zero, a whole number within the tolerance counting whole (a 5
// computed as 4.999999999999999 gives 5). The errors of trunca.
long long trunca_cuenta_barras(double cociente);

// Clears the tables in use: the number of typologies to 0; stretch codes to " " and their
// abscissas to 0; typology codes to " ", their integers to 0 and bar descriptions to "". Counts
// beyond the tables end the request (ErrorRango).
void limpia_tablas_estribo(Reg_ArmaduraPasivaTransversal& armadura, int& secciones, int& diafragmas,
                           int& tipologias);

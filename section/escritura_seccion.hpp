#pragma once
// The handbook's section file writer, TSeccion::EscribeSeccionGolt (declared with the class in
// section/seccion.hpp), writes the common section-file syntax read by TSeccion::LeeArchivoSec, with
// the plate data of every steel part on its part line:
//   GOLT
//   **SECCION
//   <name>
//   <type>
//   <number of parts>
//   per part: <kind> <value> <plate text> / count line "<n> <secondary word> [<factor>]" /
//             geometry / "<eps> <curv> G|<group>" / <material> [<extra word>]
//   <area> <Iy> 1 1 1 1 1 <Iz>          (4, 5 and 5 decimals, more where those hold fewer than six
//                                        significant digits; all three 0 for a section without
//                                        parts or without area, such as the lines of a stress
//                                        diagram)
//   1 1 1 1 1 1 1 1 1
//   for a section that holds links, the block "[CERCOS mm m]" as the reader takes it: the count,
//   then per link "Valor 1=", "Valor 2=", "Indices=", "Lista 1=", "Lista 2=" (comma lists) and
//   "Marca=" (H or -), the reals in the general format;
//   and, for type "Gen", the primary-data block.
// Every field the reader keeps of a part is written back: the plate text whenever the part is a
// plate, a steel or holds plate values; the factor on the count line of every kind (of a polygon
// always, of the other kinds when it is not 1); the material line's second word (the family of the
// member, "I" for an I profile, which the fire section factor reads) when it is not the reader's
// default "X". The closing lines carry the section's own properties, which no reader takes back.
// Every number is written with the point as decimal separator, whatever the locale. The file is
// made whole before it is created (escribe_archivo_completo): a section whose properties cannot
// be had (a first law without modulus) or with a value that is not a finite number (sums that
// overflow) ends the request naming the file, and leaves the file as it was; a file that cannot be
// created ends it after the creation's message.
//
// The imposed deformations go to the frame in which the reader takes them (the file's
// coordinates, turned over for a type given with z upwards, before any move of the origin), so
// that every point carries the same imposed strain once read back, centred or not; an imposed
// curvature that grows across y (a part turned in memory: registros.hpp) has no place in the file
// and is refused naming the file and the part.
//
// What is written reads back to the section held: the points go back to the file's coordinates
// first (TSeccion::origen_puntos: a "Gen" or "Cir" section read from its file is turned over
// again, its origin moved back; one saved under a type of the other convention keeps its origin),
// and the generated parts are written by parameters that give their points there (the top of a
// trapezoid stack and the centre of a circle or an annulus from their points), or as polygons "X"
// of their points when a turn or a mirror has left them beyond what their parameters hold. Values
// are written with the decimals of their layout (10 for a point, 3 for a top level, 5 for a
// diameter, 6 for the pre-strains, 4 for a radius, 7 for a top width, 3 for a plate value in mm),
// more when those would lose digits (formatea_sin_perdida, the lengths held to 1e-14 of the
// section's own size). A fibre ("f") is written with its diameter (the pivot fibres the suite
// builds have 0.001), a part "F" with its top level.

#include <string>
#include <vector>

#include "section/registros.hpp"

class TSeccion;

// The scale below which formatea_sin_perdida holds a value to a share of that scale rather than
// of itself, for the values that are not lengths of a section (pre-strains, factors): 0.001.
constexpr double kEscalaDecimales = 1e-3;

// Fixed notation with at least `decimales_minimos` decimals and as many more as the value needs to
// read back as itself: rounded to the decimal whose step is about 1e-14 of the larger of |x| and
// `escala`, the zeros past `decimales_minimos` dropped; right-aligned in `ancho` characters. So a
// value that the layout's decimals hold is written as before, and one that they would cut is not;
// the noise of a few ulps that a value gathers through the reader's moves is not written as
// digits, and a value read from a file is written again with the same digits.
std::string formatea_sin_perdida(double x, int decimales_minimos, int ancho = 0,
                                 double escala = kEscalaDecimales);

// The scale of the lengths of a section, for formatea_sin_perdida: the section's own size (its
// largest coordinate, centre, radius, top level or trapezoid dimension; kEscalaDecimales for a
// section of nothing), so that every length is written to 1e-14 of the section's size, whether
// the section is a tenth of a millimetre across or ten metres, and a value that is 0 but for the
// reader's rounding is written as 0.
double escala_longitudes(const seccion& d);

// The lines of a section file, made whole before the file is created. Every number goes through
// here: one that is not finite ends the request with ErrorCalculo naming the file, the value and
// the part, before anything is written.
class LineasArchivoSeccion {
 public:
  LineasArchivoSeccion(std::string ruta, double escala);
  // A length (m) with at least `decimales` decimals, more as it needs (the section's scale).
  std::string longitud(double x, int decimales, const char* que, int ancho = 0) const;
  // Any other value (strains, factors, properties, mm): `escala` the value's own floor.
  std::string valor(double x, int decimales, const char* que, int ancho = 0,
                    double escala = kEscalaDecimales) const;
  // A value with exactly `decimales` decimals, where a layout fixes them.
  std::string fijo(double x, int decimales, const char* que, int ancho = 0) const;
  // Refuses a value that is not finite (named as `que` and the part).
  void exige_finito(double x, const char* que) const;
  // Refuses the section: throws ErrorCalculo "No se escribe el archivo <file>: <que> de la parte
  // <k><causa>." before anything is written.
  void rechaza(const char* que, const std::string& causa) const;
  void linea(std::string texto) { lineas_.push_back(std::move(texto)); }
  // The messages name part k from now on (0: no part).
  void parte(int k);
  double escala() const { return escala_; }
  // Creates the file and writes the lines (escribe_archivo_completo).
  void escribe() const;

 private:
  std::string ruta_;
  double escala_;
  std::string donde_;
  std::vector<std::string> lineas_;
};

// The section held by `s` as its file gives it: every point and bar in the file's coordinates for
// the section's type, and the parameters of the generated parts matched to them (see above).
seccion seccion_en_archivo(const TSeccion& s);

// The plate text of a part line: the six plate values in mm with at least 3 decimals (more as
// they need, `escala` in m as for formatea_sin_perdida) joined by "-", then "-C" (compact plate),
// "-B" (slender plate) or "-X" (not a plate), six blanks and the legend
// "c1-b1-c2-e1-bt-eInt1-Abolladura".
std::string texto_chapa_golt(const parte& p, double escala = kEscalaDecimales);

// The primary-data block of a "Gen" section, read only by the sibling program: part 1's outline
// as a box (points 1..4 the exterior corners, 6..9 the interior ones when it has more than 5
// points), the covers and the bars of the faces (parts 2..5 exterior, 6..9 interior), up to
// "**FIN DEL ARCHIVO", the coordinates with at least 4 decimals. Also written by the pier section
// writer (section/escritores_zeb.hpp).
void anade_datos_primarios(LineasArchivoSeccion& f, const seccion& d);

#pragma once
// Reading the walls program's input blocks with the place of every number, and the one check that
// a number read lies in the range its quantity admits.
//
// A block reader opens its file with abre_lectura_zir and finds the block's header with cabecera
// (a missing file or header halts with their messages), then reads as the text-file object does:
// a number skips blanks and line ends and ends at the next blank (nothing left gives 0; a
// malformed number throws ErrorES 106 naming the file); the "_linea" reads skip the rest of the
// line after their number. Lines are counted from 1 at the top of the file, so the reader knows
// the line on which it found its last number.
//
// A value outside its range is refused before anyone keeps it:
//   "<que> <valor> fuera de rango (<rango>)<detalle> en <bloque>, línea <n> de <archivo>"
// (the file as shown on screen), and the run halts (Detencion); the caller's catch removes what
// the run had written. The range reads "0 o más", "mayor que 0", "1 a 14", "0 a menos de 90" or
// "mayor que 0 y menor que 80000".

#include <cstddef>
#include <string>

#include "common/archivo_texto.hpp"

namespace walls {

// The values a quantity admits: each end closed (the bound admitted), open (the bound refused) or
// absent.
struct RangoDato {
  enum class Extremo { Ninguno, Cerrado, Abierto };
  double minimo = 0.0;
  Extremo tipo_minimo = Extremo::Ninguno;
  double maximo = 0.0;
  Extremo tipo_maximo = Extremo::Ninguno;

  bool admite(double v) const;
  std::string texto() const;
};
RangoDato desde(double minimo);                                 // minimo or more
RangoDato mayor_que(double minimo);                             // more than minimo
RangoDato entre(double minimo, double maximo);                  // minimo to maximo, both admitted
RangoDato desde_y_menor_que(double minimo, double maximo);      // minimo up to less than maximo
RangoDato mayor_que_y_menor_que(double minimo, double maximo);  // both bounds refused

// Where a value was read: the file (system form), the block, the line of the file (from 1) and
// the value's place within the block (" en el muro 2", " en el terreno 1"; may be empty).
struct LugarDato {
  std::string archivo, bloque;
  int linea = 0;
  std::string detalle;
};

// The value itself when `rango` admits it; otherwise the message above and a halt.
double dato_en_rango(double valor, const std::string& que, const RangoDato& rango,
                     const LugarDato& lugar);
int dato_en_rango(int valor, const std::string& que, const RangoDato& rango,
                  const LugarDato& lugar);

// The line (from 1) of `archivo` that is the header `cab`, the first such as cabecera finds it;
// 0 when the file cannot be read or has no such line. Leaves no error pending.
int linea_cabecera(const std::string& archivo, const std::string& cab);

// A block of a file, open at the line after its header.
class BloqueDatos {
 public:
  BloqueDatos(const std::string& archivo, const std::string& cab);

  double real();
  int entero();
  double real_linea();
  int entero_linea();
  // The rest of the current line (the whole next line when none of it has been read).
  std::string linea();
  void salta_linea();
  bool fin_archivo();

  // The value read last, when in range (the place named is the line of the last number or line
  // read).
  double en_rango(double valor, const std::string& que, const RangoDato& rango,
                  const std::string& detalle = "") const;
  int en_rango(int valor, const std::string& que, const RangoDato& rango,
               const std::string& detalle = "") const;
  const std::string& bloque() const { return bloque_; }

 private:
  std::string palabra();
  LugarDato lugar(const std::string& detalle) const;

  TArchivoTexto f_;
  std::string archivo_, bloque_;
  // The line being read when part of it has been taken (f_ then stands after it).
  std::string resto_;
  std::size_t pos_ = 0;
  bool en_linea_ = false;
  int linea_ = 0;       // the line the reader stands on
  int linea_dato_ = 0;  // the line of the last number or line read
};

}  // namespace walls

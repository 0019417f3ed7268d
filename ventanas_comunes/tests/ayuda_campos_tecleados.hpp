#pragma once
// For the windows' tests of typed numbers: the slips a careless user types into a field and the
// refusal each must give, written out word for word (not taken from the reader that gives them),
// so that a table of fields runs every slip against every field of a window.
//
// A refusal reads
//   El campo "<caption>" no admite "<text>": admite <what>.
//   El campo "<caption>" está vacío: admite <what>.
// and a text with a comma where the point is the separator adds " (el separador decimal es el
// punto)" before the final stop.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace prueba_campos {

inline std::string rechazo(const std::string& campo, const std::string& texto,
                           const std::string& admite) {
  return "El campo \"" + campo + "\" no admite \"" + texto + "\": admite " + admite + ".";
}

inline std::string vacio(const std::string& campo, const std::string& admite) {
  return "El campo \"" + campo + "\" está vacío: admite " + admite + ".";
}

// A field as a window's table names it: its caption, what it admits (as the refusal says it) and
// what it admits when 1e300 breaks a bound the range does not name (the same text when the range
// names both bounds), and whether 0 and -3 are values it takes.
struct CampoTecleado {
  std::string campo;
  std::string admite;
  std::string admite_grande;
  bool admite_cero = false;
  bool admite_negativo = false;
};

// A field of whole numbers from `minimo` to `maximo`.
inline CampoTecleado entero_de(const std::string& campo, int minimo, int maximo) {
  const std::string a =
      "un número entero de " + std::to_string(minimo) + " a " + std::to_string(maximo);
  return {campo, a, a, minimo <= 0, minimo < 0};
}

// A field of whole numbers >= `minimo` with no bound of its own above.
inline CampoTecleado entero_desde(const std::string& campo, int minimo) {
  return {campo, "un número entero mayor o igual que " + std::to_string(minimo),
          "un número entero de " + std::to_string(minimo) + " a 2147483647", minimo <= 0,
          minimo < 0};
}

// A field of numbers > 0 with no bound of its own above.
inline CampoTecleado positivo(const std::string& campo) {
  return {campo, "un número mayor que 0", "un número mayor que 0 y no mayor que 1E30"};
}

// A field of numbers >= 0 with no bound of its own above.
inline CampoTecleado no_negativo(const std::string& campo) {
  return {campo, "un número mayor o igual que 0", "un número entre 0 y 1E30", true};
}

// A signed field with no bound of its own.
inline CampoTecleado cualquiera(const std::string& campo) {
  return {campo, "un número", "un número no mayor que 1E30", true, true};
}

// The slips (letters, two numbers, a decimal comma, nothing, 0, a negative number, an absurd
// number) that `c` refuses, each with its refusal.
inline std::vector<std::pair<std::string, std::string>> deslices(const CampoTecleado& c) {
  std::vector<std::pair<std::string, std::string>> r = {
      {"abc", rechazo(c.campo, "abc", c.admite)},
      {"8 0", rechazo(c.campo, "8 0", c.admite)},
      {"2,5", rechazo(c.campo, "2,5", c.admite + " (el separador decimal es el punto)")},
      {"", vacio(c.campo, c.admite)},
  };
  if (!c.admite_cero) r.emplace_back("0", rechazo(c.campo, "0", c.admite));
  if (!c.admite_negativo) r.emplace_back("-3", rechazo(c.campo, "-3", c.admite));
  r.emplace_back("1e300", rechazo(c.campo, "1e300", c.admite_grande));
  return r;
}

// Types every slip of `campo` (and the `mas` cases: text and refusal) into `control`, an edit or a
// combo box, runs the command (`pulsa`) after each, and checks that the command showed the
// refusal alone and left the field marked. The field gets its text back at the end. What the
// command must not have written is the caller's to check, around the whole table.
template <class Control>
void comprueba_deslices(ui::ServiciosRegistrados& registro, Control& control,
                        const CampoTecleado& campo, const std::function<void()>& pulsa,
                        const std::vector<std::pair<std::string, std::string>>& mas = {}) {
  const std::string bueno = control.Text;
  std::vector<std::pair<std::string, std::string>> casos = deslices(campo);
  casos.insert(casos.end(), mas.begin(), mas.end());
  for (const auto& [texto, mensaje] : casos) {
    SCOPED_TRACE(campo.campo + " = \"" + texto + "\"");
    control.Text = texto;
    registro.limpia();
    pulsa();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(control));
  }
  control.Text = bueno;
}

}  // namespace prueba_campos

// The check engine's section reader: materials from the deck globals, plate lines field by field.

#include "bridges/composite/lectura_seccion_calculo.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/partes_registro_mixta.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tabla.hpp"

// Builds the parts of a composite section from a data file, taking each part's material from
// global values instead of from the section block. A section read first refreshes those globals
// from the job's materials block, then passes lee_parte_seccion_calculo to the shared record
// reader. Each part line opens with a material code, and the type it sets decides whether the rest
// of the line is read as plate, bars or slab. The materials must therefore be read before the
// parts.
double FckHormigon2 = 0.0;

namespace {

constexpr const char* kBloqueMateriales = "**CARACTERISTICAS_MATERIALES";

// A field read with lee_real_flag; `defecto` when it is absent (beyond n) or unreadable.
double real_opcional(const TCampos& campos, int n, int k, double defecto) {
  // Fields count from 1, so k > n means the line ended before this field.
  if (k > n) return defecto;
  double valor = 0.0;
  bool ok = false;
  lee_real_flag(campos[k], valor, ok);
  return ok ? valor : defecto;
}

// The first character of field k as a buckling case; blank when the field is absent.
char32_t letra_opcional(const TCampos& campos, int n, int k) {
  if (k > n || campos[k].empty()) return U' ';
  return primer_caracter_utf8(campos[k]);
}

// Reads what is left of a plate line once the material code has been taken from it, so field 1 is
// the thickness. Fields 1 to 6 are compulsory and stop with a message quoting the line; fields 7
// and 8 are optional, and their meaning depends on the kind.
void lee_chapa_calculo(parte_mixta& p, TArchivoTexto& f) {
  if (ModuloAcero == 0.0) detiene_con_mensaje("Módulo de elasticidad del acero nulo");
  // Both limits scale with the yield strain fy/E, hence the zero check above. With fy = 3600 and E
  // = 2100000 they come to about -0.00206 and 0.00994.
  p.deformacion_limite_compresion = -1.2 * FyAcero / ModuloAcero;
  p.deformacion_limite_traccion = 5.8 * FyAcero / ModuloAcero;
  const std::string linea = f.lee_linea();
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  double grados = 0.0;
  lee_real(campos[1], p.espesor, "Error leyendo el espesor de la chapa. Linea: " + linea);
  lee_real(campos[2], p.altura, "Error leyendo el canto de la chapa. Linea: " + linea);
  lee_real(campos[3], grados,
           "Error leyendo el ángulo de la chapa respecto de la vertical. Linea: " + linea);
  lee_real(campos[4], p.cota, "Error leyendo la ordenada de la chapa. Linea: " + linea);
  lee_real(campos[5], p.desplazamiento, "Error leyendo la abscisa de la chapa. Linea: " + linea);
  lee_entero(campos[6], p.clase, "Error leyendo el tipo de la chapa. Linea: " + linea);
  p.angulo = grados / 180.0 * std::numbers::pi;
  // A plate at 90° keeps width 0 here; the section reader refuses it by name.
  const double coseno = std::cos(p.angulo);
  // Horizontal cut through a plate inclined to the vertical: thickness 2 at 60 degrees gives 2 /
  // 0.5 = 4. The cosine limit is the one motivo_defecto_parte tests, so a width zeroed here
  // belongs to a plate that check rejects.
  p.ancho = std::abs(coseno) < kCosenoMinimoChapa ? 0.0 : p.espesor / coseno;
  // Parsed as a number for every kind, even kind 11, where the field holds a letter; the parse
  // then yields 0 and that case does not use it.
  const double septimo = real_opcional(campos, n, 7, 0.0);
  switch (p.clase) {
    case 0:
    case 3:
      p.valor_adicional = 0.0;
      p.rigidez = "CO";
      break;
    case 1:
      p.valor_adicional = septimo;
      p.rigidez = "ME";
      p.caso_abolladura = U'b';
      // Without an 8th field the stiffeners are taken as evenly spaced: 3 of them give 1 / 4 =
      // 0.25 of the panel, none gives 1.
      p.separacion_rigidizadores = real_opcional(campos, n, 8, 1.0 / (septimo + 1.0));
      break;
    case 2:
      p.valor_adicional = septimo;
      p.rigidez = "ME";
      p.caso_abolladura = U'b';
      break;
    case 4:
    case 5:
      p.valor_adicional = 1.0;
      p.rigidez = p.clase == 4 ? "CO" : "ME";
      p.caso_abolladura = U'b';
      break;
    case 6:
      p.valor_adicional = septimo;
      p.rigidez = "CO";
      // One record stands for several stiffeners, so the width is multiplied by half their count:
      // 4 stiffeners give twice the single width.
      p.ancho = p.ancho * septimo / 2.0;
      break;
    case 7:
      p.valor_adicional = 0.0;
      p.rigidez = "ME";
      p.caso_abolladura = U'b';
      break;
    case 11:
      p.valor_adicional = 0.0;
      p.rigidez = "ME";
      p.caso_abolladura = letra_opcional(campos, n, 7);
      break;
    case 12:
    case 13:
    case 14:
      p.valor_adicional = septimo;
      p.rigidez = "ME";
      // The 7th field already holds the count here, so the buckling letter moves to the 8th.
      p.caso_abolladura = letra_opcional(campos, n, 8);
      break;
    default:  // 8, 9, 10 and unknown kinds: nothing more
      break;
  }
}

void lee_losa_calculo(parte_mixta& p, TArchivoTexto& f) {
  lee_campos_losa_mixta(p, f);
  p.clase = 0;
  p.rigidez = "CO";
}

// The bar area goes into ancho and the number of bars into altura. Unlike those of plates, the
// strain limits are fixed and do not depend on the steel strength.
void lee_armadura_calculo(parte_mixta& p, TArchivoTexto& f) {
  p.ancho = f.lee_real();
  p.altura = f.lee_real();
  p.cota = f.lee_real();
  f.salta_linea();
  p.clase = 0;
  p.rigidez = "CO";
  p.deformacion_limite_compresion = -0.004;
  p.deformacion_limite_traccion = 0.01;
}

}  // namespace

std::string mensaje_falta_acero_estructural(const std::string& archivo) {
  return std::string(kBloqueMateriales) + " de " + ruta_pantalla(archivo) +
         " no da el acero estructural: su quinta línea ha de tener fy, γ y E (kg/cm2), tras las "
         "cuatro del tablero.";
}

void lee_caracteristicas_materiales_posproceso(double& fy_acero, double& gamma_acero,
                                               double& modulo_acero) {
  if (SalidaEstado* barra = salida_estado_principal())
    barra->muestra_estado("Lectura caracteristicas materiales...");
  // The four deck lines, into their globals.
  lee_caracteristicas_materiales_tablero(nullptr);
  // Runs after the deck lines have been read, because the second concrete falls back on the
  // FckHormigon they set.
  lee_bloque_tablero(ArchivoDatos, kBloqueMateriales, [&](TArchivoTexto& f) {
    f.salta_lineas(4);
    // The fifth line, the structural steel: a job whose block has only the deck's four lines (or
    // another block's head here) is told what is missing, once, rather than a read error.
    std::string linea = f.lee_linea();
    // The line is split on blanks only, so tabs have to become blanks first.
    std::replace(linea.begin(), linea.end(), '\t', ' ');
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    // The field count is tested first, and the conversions stop at the first failure.
    const bool acero = n >= 3 && convierte_real(campos[1], fy_acero) &&
                       convierte_real(campos[2], gamma_acero) &&
                       convierte_real(campos[3], modulo_acero);
    if (!acero) detiene_con_mensaje(mensaje_falta_acero_estructural(ArchivoDatos));
    f.salta_linea();
    std::string campo;
    primer_campo(f.lee_linea(), campo);
    // The fallback is set before parsing, so an empty or unreadable field leaves the second
    // concrete equal to the first.
    FckHormigon2 = FckHormigon;
    if (!campo.empty()) {
      double valor = 0.0;
      bool ok = false;
      lee_real_flag(campo, valor, ok);
      if (ok) FckHormigon2 = valor;
    }
  });
}

void asigna_material_parte_calculo(parte_mixta& p, TArchivoTexto& f) {
  const int codigo = f.lee_entero();
  // Set before the switch so that an unknown code still leaves a nonzero modulus and a defined
  // state.
  p.modulo = ModuloAcero;
  p.estado = "el";
  // Shared by codes 1 and 4, which differ only in strength; the modulus is worked out from that
  // strength, so each concrete gets its own.
  auto hormigon = [&](double fck) {
    fija_material_parte_mixta(p, "HO", fck, GammaHormigon,
                              calcula_modulo_hormigon_mixta(ModeloEc, fck, ModuloAcero));
    p.constante_hormigon_1 = 2.6;
    p.constante_hormigon_2 = 0.65;
  };
  switch (codigo) {
    case 0:
      fija_material_parte_mixta(p, "RP", FpkPretensado, GammaPretensado, ModuloPretensado);
      break;
    case 1:
      hormigon(FckHormigon);
      break;
    case 2:
      fija_material_parte_mixta(p, "AE", FyAcero, GammaAcero, ModuloAcero);
      break;
    case 3:
      fija_material_parte_mixta(p, "RP", FykArmadura, GammaArmadura, ModuloAcero);
      break;
    case 4:
      hormigon(FckHormigon2);
      break;
    default:
      break;
  }
}

void lee_parte_seccion_calculo(parte_mixta& p, TArchivoTexto& f) {
  // The record may hold an earlier part, and several plate kinds leave fields unset, so it is
  // cleared before anything is filled in.
  p = parte_mixta{};
  asigna_material_parte_calculo(p, f);
  if (p.tipo == "AE")
    lee_chapa_calculo(p, f);
  else if (p.tipo == "RP")
    lee_armadura_calculo(p, f);
  else
    lee_losa_calculo(p, f);
  inicia_estado_parte_mixta(p);
}

void lee_seccion_mixta_calculo(seccion_mixta& s, TArchivoTexto& f, double factor_losa,
                               const std::string& bloque) {
  // Has to come before the parts, whose materials are taken from these globals.
  lee_caracteristicas_materiales_posproceso(FyAcero, GammaAcero, ModuloAcero);
  const int n = f.lee_entero();
  f.salta_linea();
  lee_partes_registro_mixta(s, n, f, bloque, lee_parte_seccion_calculo, factor_losa,
                            defecto_parte_mixta);
}

// Only blanks separate fields; a tab stays inside the field. In "  350 x" the field starts at 2
// and ends at 5, giving "350".
void primer_campo(std::string_view texto, std::string& campo) {
  const auto i = texto.find_first_not_of(' ');
  if (i == std::string_view::npos) {
    campo.clear();
    return;
  }
  const auto j = texto.find(' ', i);
  // With no blank after the field, npos is passed as the length and substr takes the rest of the
  // text.
  campo = std::string(texto.substr(i, j == std::string_view::npos ? j : j - i));
}

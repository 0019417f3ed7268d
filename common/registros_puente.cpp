/*
 * Defines the keyword table, filled once at program start and constant afterwards, and the pier
 * section table, which starts with default records that its users overwrite.
 */
#include "common/registros_puente.hpp"

namespace {

TablaFija<std::string, 1, kNumPalabrasMedicion> crea_palabras_medicion() {
  // The position is the item number, so repeats must stay: "**ENCOFRADO_OCULTO" is items 14, 18,
  // 30 and 31. A missing entry would leave a null pointer at the end, which std::string cannot
  // take.
  static constexpr const char* kPalabras[kNumPalabrasMedicion] = {
      "**AEH", "**PRET", "**HORMIGON_TABLERO", "**ENCOFRADO_RECTO_VISTO", "**MEZCLA_BIT",
      "**PAVIMENTO", "**NEOP_ANTI", "**NEOP_NORM", "**HORMIGON_PILAS", "**HORMIGON_ZAPATAS",
      "**ALIGERAMIENTOS", "**JUNTAS_TABLERO", "**CIMBRA", "**ENCOFRADO_OCULTO", "**SUMIDEROS",
      "**HORMIGON_LIMPIEZA", "**ENCOFRADO_RECTO_VISTO", "**ENCOFRADO_OCULTO", "**EXCAVACION",
      "**RELLENO_LOCALIZADO", "**ACERAS", "**BARRERA_RIGIDA", "**BARANDILLAS",
      "**BARRERA_FLEXIBLE", "**PILOTES", "**HORM_ALZADO_ESTR", "**HORMIGON_ZAPATAS",
      "**HORMIGON_LIMPIEZA", "**ENCOFRADO_RECTO_VISTO", "**ENCOFRADO_OCULTO",
      "**ENCOFRADO_OCULTO", "**IMPERMEABILIZACION_ESTRIBOS", "**EXCAVACION",
      "**RELLENO_LOCALIZADO", "**TUBO_DREN", "**AEH", "**AEH", "**AEH", "**AEH",
      "**ACERO_ESTRUCTURAL", "**PERNOS", "**HORMIGON_LIMPIEZA", "**HORM_MURO",
      "**GEOTEXTIL_HUEVERA"};
  TablaFija<std::string, 1, kNumPalabrasMedicion> t;
  // The table counts from 1, the array from 0: t[44] takes kPalabras[43].
  for (int i = 1; i <= kNumPalabrasMedicion; ++i) t[i] = kPalabras[i - 1];
  return t;
}

}  // namespace

const TablaFija<std::string, 1, kNumPalabrasMedicion> palabras_medicion = crea_palabras_medicion();

TablaFija<seccion_pila, 1, kMaxSeccionesPila> SeccionesPila;

#pragma once
// A small composite-bridge job ready for the post-process: the chained job of data/cadena/ (two
// spans of 20 m and 25 m, 10 bars a span, three section types; see prueba_preproceso_cadena.cpp)
// with the blocks the post-process reads beyond the pre-process's (the section-definition code
// and the structural-steel line of the materials: fy 3550 kg/cm2, γ 1.1, E 2100000 kg/cm2).
//
//   posproceso_preproceso()      runs the pre-process steps that leave what the post-process
//                                reads: the deck model, the section types, shear lag, widths,
//                                self-weights, the effective sections ("SECINIEF.MIX",
//                                "SECFINEF.MIX", "Almas.Dat"), the construction process with both
//                                time-dependent models ("obraNF.$VM\obraN.*", "obraF.$VM\obraF.*")
//                                and the thermal table "HIPTEMP.RES". A step that halts or shows a
//                                message fails the test.
//   posproceso_lee_datos()       the post-process's whole reading (lee_datos_posproceso), its
//                                status texts kept in registro_; a halt or a message fails the
//                                test.
//   posproceso_calcula_vasmo(f)  a real run of the time-dependent engine on the cracked (f) or
//                                uncracked model, writing its result files beside the model;
//                                false (with the messages added as failures) when it stops.
//   posproceso_envolventes(f)    hand-made force envelopes of the serviceability folder of the
//                                cracked (f) or uncracked model: "!LINDI.001" with the title
//                                "CARACTERISTICA'  " and "!GINDI.002" .. ".005", whose line L
//                                (0 the first after the 12 head lines) holds the eight numbers
//                                posproceso_valor(e, L, 1 .. 8), e = 1 .. 4 the table.
// Without posproceso_envolventes the listings "obraFR.HIP" and "obraNR.HIP" stay empty.
//
// The job: construction in two steel phases (span 1, then span 2), the bottom slab of bars 9 .. 12
// at day 14, the deck slab of every bar at day 30; the time-dependent models have 10 bars
// (stations 1 .. 30, nodes 1 .. 11) and five hypotheses (2 steel, 1 bottom slab, 1 deck slab, the
// dead load).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/temperatura_km.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_tablero.hpp"
#include "common/avisos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/lstcondp.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

// The job's line changes to the chained fixture: its options (the CPA file beside it, the
// frame-program jobs in the project folder) before the structure type, the code of the section
// definition after it, and the fifth to seventh materials lines after the fourth.
inline const std::vector<std::pair<std::string, std::string>>& posproceso_cambios_datos() {
  static const std::vector<std::pair<std::string, std::string>> cambios = {
      {"**TIPO_DE_ESTRUCTURA", "**OPC\r\nhipotesis.CPA\r\n\r\n**TIPO_DE_ESTRUCTURA"},
      {"MIXTO", "MIXTO\r\n**CODIGO_DEF_SECCIONES\r\n3"},
      {"19000 1.15 1950000", "19000 1.15 1950000\r\n3550 1.1 2100000\r\nx\r\nx"}};
  return cambios;
}

// Value k (1 .. 8) of line L of the hand-made envelope table e (1 .. 4): 1000·e + 10·L + k.
inline double posproceso_valor(int e, int linea, int k) { return 1000.0 * e + 10.0 * linea + k; }

class posproceso_Obra : public cadena_Obra {
 protected:
  posproceso_Obra() : cadena_Obra(posproceso_cambios_datos()) {}
  void SetUp() override {
    cadena_Obra::SetUp();
    posproceso_limpia();
  }
  void TearDown() override {
    posproceso_limpia();
    cadena_Obra::TearDown();
  }
  static void posproceso_limpia() {
    reinicia_datos_posproceso();
    reinicia_resultados_vasmo();
  }

  void posproceso_preproceso() {
    tablero_paso("rigidizadores",
                 [] { lee_peso_rigidizadores(ArchivoDatos, "", PesoRigidizadores); });
    tablero_paso("modelo", [] { lee_modelo_tablero(ArchivoDatos, nullptr, nullptr); });
    marca_vanos_no_nulos();
    calcula_longitud_total_tablero(LongitudTotalTablero);
    ModuloAcero = ModuloArmadura;
    tablero_paso("secciones", [] { lee_secciones_mixtas_zevu(ArchivoDatos, 1); });
    tablero_paso("arrastre", [] {
      calcula_arrastre_vano_apoyo();
      calcula_arrastre_secciones();
    });
    tablero_paso("anchos y pesos", [] {
      calcula_ancho_tablero_zevu();
      calcula_peso_propio_zevu();
    });
    tablero_paso("secciones eficaces", [] { calcula_secciones_eficaces_zevu(); });
    tablero_paso("proceso constructivo", [] { lee_proceso_constructivo_zevu(nullptr); });
    tablero_paso("temperatura", [] { calcula_deformaciones_termicas(false); });
  }

  void posproceso_lee_datos() {
    tablero_paso("posproceso", [this] { lee_datos_posproceso(&registro_, &registro_); });
  }

  bool posproceso_calcula_vasmo(bool fisurado) {
    const std::string titulo = TituloObra;
    avisos_registrados().limpia();
    bool terminado = true;
    try {
      fija_trabajo_vasmo(base_modelo_vasmo(fisurado) + ".VMR");
      calcula_vasmo_opcion(nullptr, nullptr);
    } catch (const ErrorPeticion& e) {
      ADD_FAILURE() << "Vasmo: " << e.what();
      terminado = false;
    }
    for (const std::string& t : avisos_registrados().textos()) {
      ADD_FAILURE() << "Vasmo: " << t;
      terminado = false;
    }
    TituloObra = titulo;
    return terminado;
  }

  void posproceso_envolventes(bool fisurado) {
    const std::string carpeta = fisurado ? "SVF.$km\\" : "SVNF.$km\\";
    kalmor_escribe(carpeta + "!LINDI.001", kalmor_tabla_lindi("CARACTERISTICA'  "));
    // Enough lines for the deck rows and the pier rows of two spans with either divisor.
    constexpr int kLineas = 80;
    for (int e = 1; e <= 4; ++e) {
      std::vector<std::string> l = kalmor_cabecera('G', "ENVOLVENTE");
      for (int linea = 0; linea < kLineas; ++linea) {
        std::string s;
        for (int k = 1; k <= 8; ++k) s += formatea_fijo(posproceso_valor(e, linea, k), 1, 9);
        l.push_back(s);
      }
      kalmor_escribe(carpeta + "!GINDI.00" + std::to_string(e + 1), kalmor_texto(l));
    }
  }
};

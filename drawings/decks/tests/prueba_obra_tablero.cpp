// The joined test project of the deck programs: every deck reader reads it cleanly, in each
// variant, and its values land where the project's description puts them.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "drawings/decks/datos_tablero.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_geometria_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"

namespace {

// Everything the readers take from the project.
struct LecturaObraTablero {
  int vanos = 0, divisiones = 0;
  double entrega = 0.0;
  Reg_LucesTablero luces;
  Reg_SeccionesTablero secciones;
  Reg_AligeramientosTablero aligeramientos;
  Reg_HuecosTablero huecos;
  // These three start at -1, a value that no count can take, so a reader that leaves its output
  // unset can't be mistaken for one that counted 0.
  int grupos = -1, maximo_huecos = -1, tramos = -1;
  Reg_SeccionesDibujo dibujo_geometria;
  Reg_AnchosPlanta anchos;
  Reg_ApoyosTablero apoyos;
  Reg_PilasTablero pilas;
  Reg_TiposPila tipos;
  int numero_tipos = 0;
  // Empty until inicializa_materiales_tablero receives the pointer; lee_materiales_tablero then
  // works on the record it points to, so the two calls can't change places.
  std::unique_ptr<Reg_MaterialesTablero> materiales;
  Reg_FamiliasCables familias;
  Reg_PlacasTablero placas;
  Reg_SeccionesDibujo dibujo_pretensado;
  Reg_CablePx cable_px;
  // Starts at -1 because 0 is a real answer here: the variants other than the box one expect
  // exactly 0.
  int tipologia = -1;
  bool esviaje = false;
  Reg_ArmaduraPasivaTransversal armadura;
  int intermedias = -1, riostras = -1, tipologias = -1;
  Reg_ListaBarras zona_central;
};

// Fixture shared by the tests below. Each one writes the project with prepara_obra_tablero, runs
// lee_toda_la_obra with the same options and then looks at the values through l_.
class ObraTablero : public PruebaObraTablero {
 protected:
  // Runs every reader over the project the way the deck programs do.
  void lee_toda_la_obra(const OpcionesObraTablero& o) {
    // A new record on each call: the variants test reads five projects in a row, and what one of
    // them filled in must not remain for the next, which may skip some readers.
    l_ = std::make_unique<LecturaObraTablero>();
    LecturaObraTablero& l = *l_;
    // The number of spans and divisions comes first because the later readers take both to know
    // how many supports and sections to expect.
    lee_datos_generales_tablero(l.vanos, l.divisiones, l.entrega);
    lee_luces_tablero(l.vanos, l.divisiones, l.luces);
    lee_secciones_tablero(l.vanos, l.divisiones, l.secciones);
    lee_ancho_riostra_tablero(l.secciones);
    lee_aligeramientos_tablero(l.aligeramientos, l.huecos);
    cuenta_aligeramientos_tablero(l.grupos, l.maximo_huecos, l.tramos);
    lee_secciones_dibujo_geometria(l.dibujo_geometria);
    lee_seccion_tipo_dibujo(l.secciones);
    lee_seccion_a_a_dibujo(l.secciones);
    lee_tipologia_puente(l.tipologia);
    // Needs the typology read just above: the flag is true only for typology 1, the value the
    // "cajon" variant expects.
    lee_fichero_cajon_tablero(l.tipologia == 1, l.anchos);
    l.esviaje = comprueba_esviaje_re1_tablero();
    lee_num_secc_arm_transversal(l.intermedias);
    lee_num_secc_arm_riostra(l.riostras);
    lee_situacion_secc_int(l.armadura);
    lee_situacion_secc_riostra(l.armadura);
    lee_tipologia_secc_transversal(6, l.tipologias, l.armadura);
    lee_zona_central_cara_inferior(l.zona_central);
    // One support more than spans: 2 spans give 3 supports. The support, pier and pier type tables
    // are each set up before the reader that fills them.
    inicializa_apoyos_tablero(l.apoyos, l.vanos + 1, 50, 2);
    lee_apoyos_tablero(l.vanos, l.apoyos);
    inicializa_pilas_tablero(l.pilas, l.vanos + 1);
    inicializa_tipos_pila(l.tipos, 4);
    lee_pilas_tablero(l.vanos, l.pilas, l.numero_tipos, l.tipos);
    inicializa_materiales_tablero(l.materiales);
    lee_materiales_tablero(*l.materiales);
    // Stays outside the prestress condition below, so the variant without prestress also runs it
    // and must end with 0 families.
    lee_coordenadas_familias(l.familias);
    calcula_cable_px(l.vanos, l.divisiones, l.cable_px, l.luces);
    if (o.pretensado) {
      lee_angulos_familias(l.familias);
      ajusta_ultimo_tramo_cable(l.luces, l.familias);
      lee_coordenadas_cables(l.vanos, l.divisiones, l.familias);
      lee_cantidad_cables(l.familias);
      // The total is obtained a second time, apart from lee_cantidad_cables, and both must agree:
      // 12 + 10 = 22 in the full project.
      int total = 0, maximo = 0;
      lee_maximo_cables_familia(l.familias.numero_familias, total, maximo);
      EXPECT_EQ(total, l.familias.total_cables);
      // Takes the total from lee_cantidad_cables, so it must follow it. It leaves the order in
      // Tesado.txt, which the prestress test reads back.
      lee_orden_tesado(l.familias.total_cables);
      lee_placas_anclaje(l.placas);
      // Comes last because it takes the families, the cable abscissas, the plates and the
      // sections, all filled by the calls above.
      lee_seccion_dibujo_pretensado(l.dibujo_pretensado, l.familias, l.cable_px, l.placas,
                                    l.secciones);
    }
  }
  // Memo lines that report a missing block or an error.
  std::vector<std::string> quejas_memo() const {
    std::vector<std::string> q;
    // "Falta" counts only at the start of a line, the other two anywhere. "rror I/O" lacks its
    // first letter so that it also matches a lower-case "error I/O", which "Error" would miss. A
    // line that meets several conditions is added once.
    for (const auto& m : memo_tablero)
      if (m.rfind("Falta", 0) == 0 || m.find("Error") != std::string::npos ||
          m.find("rror I/O") != std::string::npos)
        q.push_back(m);
    return q;
  }
  // Null until lee_toda_la_obra runs, and replaced by each further call, so a reference taken from
  // it is valid only until the next reading.
  std::unique_ptr<LecturaObraTablero> l_;
};

struct VarianteObraTablero {
  const char* nombre;
  OpcionesObraTablero opciones;
};

// Each entry names just the options that differ from the defaults; "completa" changes none. The
// box variant also drops the voids, so it expects 0 void groups.
const VarianteObraTablero kVariantesObraTablero[] = {
    {"completa", {}},
    {"esviada", {.esviada = true}},
    {"sin pretensado", {.pretensado = false}},
    {"sin aligeramientos", {.aligeramientos = false}},
    {"cajon", {.aligeramientos = false, .cajon = true}},
};

TEST_F(ObraTablero, CadaVarianteSeLeeSinFaltasNiErrores) {
  for (const auto& v : kVariantesObraTablero) {
    SCOPED_TRACE(v.nombre);
    prepara_obra_tablero(v.opciones);
    // Memo and notices are shared and accumulate. Emptying them after the project is written and
    // before it is read ties each complaint to the variant being read.
    memo_tablero.clear();
    avisos_registrados().limpia();
    lee_toda_la_obra(v.opciones);
    EXPECT_EQ(quejas_memo(), std::vector<std::string>{});
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{});
    // The expected values follow from the options themselves, so a new variant in the table is
    // checked without touching this test.
    EXPECT_EQ(l_->esviaje, v.opciones.esviada);
    EXPECT_EQ(l_->tipologia, v.opciones.cajon ? 1 : 0);
    EXPECT_EQ(l_->huecos.numero_grupos, v.opciones.aligeramientos ? 1 : 0);
    EXPECT_EQ(l_->familias.numero_familias, v.opciones.pretensado ? 2 : 0);
  }
}

TEST_F(ObraTablero, GeometriaDelTablero) {
  prepara_obra_tablero();
  lee_toda_la_obra({});
  const LecturaObraTablero& l = *l_;
  EXPECT_EQ(l.vanos, 2);
  EXPECT_EQ(l.divisiones, 4);
  EXPECT_DOUBLE_EQ(l.entrega, 0.60);
  EXPECT_NEAR(l.luces.luces[1], 30.0, 1e-9);
  EXPECT_NEAR(l.luces.luces[2], 30.0, 1e-9);
  EXPECT_NEAR(l.luces.longitud_total, 60.0, 1e-9);
  // 2 spans x 4 divisions + 1 = 9. It is an ASSERT because the loop below indexes up to section 9.
  ASSERT_EQ(l.secciones.numero_secciones, 9);
  for (int i = 1; i <= 9; ++i) {
    SCOPED_TRACE(i);
    const Reg_SeccionTablero& s = l.secciones.secciones[i];
    // The sections over the supports, one every 4 divisions: 1, 5 and 9.
    EXPECT_EQ(s.riostra, i == 1 || i == 5 || i == 9);
    for (int k = 1; k <= 9; ++k) EXPECT_DOUBLE_EQ(s.geometria[k], kValoresSeccionObraTablero[k]);
    EXPECT_DOUBLE_EQ(s.acimut_eje, 100.0);
    EXPECT_DOUBLE_EQ(s.acimut_seccion, 200.0);
    // A division is 30 / 4 = 7.5 m, so section 5 falls at 30, the pier, and section 9 at 60, the
    // deck end.
    EXPECT_NEAR(s.replanteo[1], 7.5 * (i - 1), 1e-9);
    EXPECT_NEAR(s.replanteo[2], 1000.0 + 7.5 * (i - 1), 1e-9);
    EXPECT_NEAR(s.replanteo[4] - (s.replanteo[5] + s.replanteo[6]) / 2.0, 0.12, 1e-9);
  }
  EXPECT_NEAR(calcula_canto_maximo_secciones(l.secciones), 1.20, 1e-9);
  EXPECT_DOUBLE_EQ(l.secciones.ancho_riostra_extremo, 1.0);
  EXPECT_DOUBLE_EQ(l.secciones.ancho_riostra_apoyo, 2.0);
  EXPECT_EQ(l.secciones.seccion_tipo, 3);
  EXPECT_EQ(l.secciones.seccion_a_a, 3);
  ASSERT_EQ(l.dibujo_geometria.numero, 3);
  EXPECT_EQ(l.dibujo_geometria.secciones[3].seccion, 5);

  // Voids: one group of two, two stretches.
  EXPECT_EQ(l.huecos.grupos[1].numero_huecos, 2);
  EXPECT_EQ(l.huecos.grupos[1].huecos[2].tipo, 0);
  EXPECT_DOUBLE_EQ(l.huecos.grupos[1].huecos[2].valores[1], 2.0);
  EXPECT_DOUBLE_EQ(l.huecos.grupos[1].huecos[2].valores[3], 0.70);
  EXPECT_EQ(l.aligeramientos.numero_tramos, 2);
  EXPECT_DOUBLE_EQ(l.aligeramientos.tramos[2].abscisa_inicial, 33.0);
  // Counts from cuenta_aligeramientos_tablero, which must agree with what
  // lee_aligeramientos_tablero stored: 1 group, at most 2 voids in a group, 2 stretches.
  EXPECT_EQ((std::vector<int>{l.grupos, l.maximo_huecos, l.tramos}), (std::vector<int>{1, 2, 2}));
  // Plan widths of the slab from the first ".int" section line.
  EXPECT_DOUBLE_EQ(l.anchos[1], 4.0);
  EXPECT_DOUBLE_EQ(l.anchos[2], 3.9);
}

TEST_F(ObraTablero, ApoyosPilasYMateriales) {
  prepara_obra_tablero();
  lee_toda_la_obra({});
  const LecturaObraTablero& l = *l_;
  ASSERT_EQ(l.apoyos.numero_apoyos, 3);
  for (int a = 1; a <= 3; ++a) {
    SCOPED_TRACE(a);
    EXPECT_EQ(l.apoyos.apoyos[a].numero_aparatos, 2);
    EXPECT_DOUBLE_EQ(l.apoyos.apoyos[a].valor1, a == 2 ? 0.6 : 0.4);
    EXPECT_DOUBLE_EQ(l.apoyos.apoyos[a].posiciones_aparatos[1], 3.5);
  }
  EXPECT_EQ(l.apoyos.bloques_pilas[1]->tipo_seccion, 1);
  EXPECT_DOUBLE_EQ(l.apoyos.bloques_pilas[1]->ancho, 1.2);
  EXPECT_EQ(l.pilas[2]->numero_fustes, 2);
  // The end support has an entry but no shafts; only the existence of the entry makes this
  // dereference valid.
  EXPECT_EQ(l.pilas[1]->numero_fustes, 0);
  EXPECT_EQ(l.numero_tipos, 4);

  const Reg_MaterialesTablero& m = *l.materiales;
  EXPECT_DOUBLE_EQ(m.resistencia_hormigon, 350.0);
  EXPECT_EQ(m.entero_material, 100);
  EXPECT_DOUBLE_EQ(m.valores_material[1], 350.0);
  EXPECT_DOUBLE_EQ(m.valores_material[5], 500.0);
  EXPECT_DOUBLE_EQ(m.valores_material[7], 17100.0);
  // The modulus is kept in millions: 1 900 000 in the project becomes 1.9.
  EXPECT_DOUBLE_EQ(m.real_material, 1.9);
  EXPECT_DOUBLE_EQ(m.diametro_vaina, 0.10);
  // Area of the whole family: 12 cables x 19 strands x 1.4 = 319.2, and 10 x 19 x 1.4 = 266.0 for
  // the second.
  EXPECT_DOUBLE_EQ(m.areas_tendon[1], 319.2);
  EXPECT_DOUBLE_EQ(m.areas_tendon[2], 266.0);
  EXPECT_EQ(m.numero_tendones[2], 2);
  EXPECT_DOUBLE_EQ(m.cierre_valor2, 0.002);
}

// The passive reinforcement blocks are those of the block-check fixture, for the same spans.
TEST_F(ObraTablero, ArmaduraPasiva) {
  prepara_obra_tablero();
  lee_toda_la_obra({});
  EXPECT_EQ((std::vector<int>{l_->intermedias, l_->riostras, l_->tipologias}),
            (std::vector<int>{2, 3, 2}));
  EXPECT_EQ(l_->armadura.numero_tipologias, 2);
}

TEST_F(ObraTablero, FamiliasDePretensado) {
  prepara_obra_tablero();
  lee_toda_la_obra({});
  const LecturaObraTablero& l = *l_;
  const Reg_FamiliaCable& f1 = l.familias.familias[1];
  const Reg_FamiliaCable& f2 = l.familias.familias[2];
  EXPECT_DOUBLE_EQ(f1.cota_inicial, -0.60);
  EXPECT_DOUBLE_EQ(f1.abscisa_final, 30.0);
  EXPECT_DOUBLE_EQ(f1.cota_final, -0.15);
  EXPECT_DOUBLE_EQ(f2.abscisa_inicial, 30.0);
  EXPECT_NEAR(f2.abscisa_final, 60.0, 1e-9);
  EXPECT_DOUBLE_EQ(f2.cota_final, -0.60);
  // Family 2 continues family 1 at the pier; each is tensioned at its free end.
  EXPECT_EQ((std::vector<int>{f1.anclaje_inicial, f1.anclaje_final, f2.anclaje_inicial,
                              f2.anclaje_final}),
            (std::vector<int>{1, 6, 0, 1}));
  EXPECT_EQ(l.familias.cables_familia[1], 12);
  EXPECT_EQ(l.familias.cables_familia[2], 10);
  EXPECT_EQ(l.familias.total_cables, 22);
  // The points stand at half divisions, 3.75 m apart: 2 x 8 + 1 = 17 points, with point 17 at 16 x
  // 3.75 = 60 and point 9 at 8 x 3.75 = 30.
  EXPECT_NEAR((*l.cable_px)[17], 60.0, 1e-9);
  EXPECT_NEAR((*l.cable_px)[9], 30.0, 1e-9);
  EXPECT_DOUBLE_EQ(l.placas.ancho_placa, 0.30);
  EXPECT_EQ(lineas_host(host("Tesado.txt")),
            (std::vector<std::string>{
                "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21 y 22"}));

  // The profile file: ordinates and slopes of the description, 0 off the family; the start and
  // end angles are the slopes at the family's first and last point lines.
  EXPECT_EQ(l.familias.puntos_cable, 17);
  // Indexed by family and then point, both from 1; x holds the ordinate and y the slope, not a
  // plan position.
  EXPECT_NEAR(l.familias.puntos[1][1].x, -0.60, 1e-9);
  EXPECT_NEAR(l.familias.puntos[1][1].y, -0.075, 1e-9);
  EXPECT_NEAR(l.familias.puntos[1][5].x, -0.99, 1e-9);  // x = 15: -1.05 + 9 / 150
  EXPECT_NEAR(l.familias.puntos[1][9].x, -0.15, 1e-9);
  // Point 10 is at 33.75, past the end of family 1 at 30; point 8, in the next check, is at 26.25,
  // before family 2 starts.
  EXPECT_DOUBLE_EQ(l.familias.puntos[1][10].x, 0.0);
  EXPECT_DOUBLE_EQ(l.familias.puntos[2][8].x, 0.0);
  EXPECT_NEAR(l.familias.puntos[2][17].x, -0.60, 1e-9);
  EXPECT_NEAR(l.familias.puntos[2][17].y, 0.075, 1e-9);
  EXPECT_NEAR(f1.angulo_inicial, -0.075, 1e-9);

  // The cable report: the offsets of the cables in the two drawn sections (the pier, on both
  // families, and section 3, on family 1 only); section lines square, so no scaling.
  ASSERT_EQ(l.dibujo_pretensado.numero, 2);
  EXPECT_EQ(l.dibujo_pretensado.secciones[1].seccion, 5);
  // Indexed by drawn section, family and cable. The first index is the place in the drawing list,
  // not the deck section: 1 stands for section 5 here.
  EXPECT_DOUBLE_EQ(l.placas.ordenadas_cables[1][1][12], 3.10);
  EXPECT_DOUBLE_EQ(l.placas.ordenadas_cables[1][2][10], 2.90);
  EXPECT_DOUBLE_EQ(l.placas.ordenadas_cables[2][1][9], 1.00);
  // Section 3 is at 2 x 7.5 = 15, where family 2 has not begun, so its cables keep offset 0.
  EXPECT_DOUBLE_EQ(l.placas.ordenadas_cables[2][2][1], 0.0);
}

}  // namespace

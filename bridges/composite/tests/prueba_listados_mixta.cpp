// The engine's listings against their layouts: characteristics, state (worked and exhausted),
// the ".VIZ" view and the per-bar value line; each expected line written out column by column.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridges/composite/listados_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_leyes.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

namespace {

// The left margin of eleven blanks that the characteristics and state listings put before their
// text. Their empty lines carry no margin, and neither do the ".VIZ" view and the per-bar lines.
const std::string kSangria(11, ' ');

// 1 slab (fck 350, γ 1.5), 2 web 1.2 × 200 at yo 25, 3 ten bars of 2 cm2 at yo 5, 4 a profile.
seccion_mixta leyes_seccion_listado() {
  // Only the type and state are set. The characteristics listing shows this part with fk 0 and
  // gamma 0.00 and gives it no geometry block, so it checks how a part without a table of its own
  // is handled.
  parte_mixta perfil;
  perfil.tipo = "PR";
  perfil.estado = "el";
  // The position in this list fixes the part number, counted from 1: the tests reach the web as
  // partes[2] and the bars as partes[3], so reordering the list breaks them.
  return leyes_seccion({leyes_losa(300, 0, 100, 0, 25, 25, 25, 0),
                        leyes_chapa(1.2, 200, 0, 25, 0, 1), leyes_armadura(2, 10, 5), perfil});
}

// The web (part 2) loaded: ε(y) = −0.001 + 1e−5·y, so −0.00075 at its top (25) and 0.00125 at
// its bottom (225); Es·ε gives −1575 and 2625 kg/cm2, both elastic. N 10 t, M 5 m·t.
void leyes_carga_alma(seccion_mixta& s) {
  parte_mixta& alma = s.partes[2];
  alma.deformacion_inicial = -0.001;
  alma.curvatura_inicial = 1e-5;
  // Forces are held in kg and kg·cm, while the listings print Mp and m·Mp: 10000/1000 = 10.00 and
  // 500000/100000 = 5.00.
  alma.axil = 10000.0;
  alma.momento = 500000.0;
  alma.tension_superior = -1575.0;
  alma.tension_inferior = 2625.0;
}

class leyes_Listado : public leyes_Prueba {
 protected:
  // Runs any callable that writes to an open text file and returns what it wrote as lines, so each
  // test compares plain strings. An exception from the callable passes straight through to the
  // caller, which the range tests rely on.
  template <class Escritura>
  std::vector<std::string> leyes_escrito(Escritura escribe) {
    TArchivoTexto f;
    f.asigna(sistema("listado.txt"));
    EXPECT_TRUE(f.crea());
    escribe(f);
    // The file is closed before it is read back, so that everything written is there to be
    // compared.
    f.cierra();
    return leyes_lineas(sistema("listado.txt"));
  }
};

TEST_F(leyes_Listado, las_caracteristicas_siguen_su_formato_parte_a_parte) {
  const seccion_mixta s = leyes_seccion_listado();
  const auto l = leyes_escrito([&](TArchivoTexto& f) { escribe_caracteristicas_seccion(f, s); });
  const std::vector<std::string> esperado = {
      "",
      kSangria + "Caracter¡sticas de la sección:",
      "",
      kSangria + "Materiales",
      "",
      kSangria + "Sección     Material     fk     gamma ",
      kSangria + "   1           HO       350      1.50",
      kSangria + "   2           AE      3550      1.10",
      kSangria + "   3           RP      5100      1.15",
      kSangria + "   4           PR         0      0.00",
      "",
      kSangria + "Geometr¡a",
      kSangria + "Hormigón",
      kSangria + "Secc.par.  b1     b2     b3     b4     h1     h2     h3     yo     xo",
      kSangria + "          (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)",
      kSangria + "   1     300.00   0.00 100.00   0.00  25.00  25.00  25.00   0.00   0.00",
      "",
      kSangria + "Acero estructural",
      kSangria + "Secc.par     b/e    h    ángulo   yo      tipo    nº rigid.",
      kSangria + "             (cm)  (cm)   (o)    (cm)                      ",
      kSangria + "   2         1.20 200.00   0.00  25.00      1         0",
      "",
      kSangria + "Armadura",
      kSangria + "Secc.par.   A       yo",
      kSangria + "          (cm2)    (cm)",
      kSangria + "   3       20.00   5.00",
      "",
      "",
  };
  // The whole listing is compared, so one blank line too many or too few also fails. The area of
  // part 3 is the total of its layer, 10 bars · 2 cm2 = 20.00.
  EXPECT_EQ(l, esperado);
}

TEST_F(leyes_Listado, sin_armadura_las_caracteristicas_escriben_aun_su_cabecera) {
  const seccion_mixta s = leyes_seccion({leyes_chapa(1.2, 200, 0, 25, 0, 1)});
  const auto l = leyes_escrito([&](TArchivoTexto& f) { escribe_caracteristicas_seccion(f, s); });
  // Without at least five lines, l.end() - 5 below would point before the start of the vector.
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(l.end() - 5, l.end()),
            (std::vector<std::string>{kSangria + "Armadura", kSangria + "Secc.par.   A       yo",
                                      kSangria + "          (cm2)    (cm)", "", ""}));
}

TEST_F(leyes_Listado, el_estado_da_deformaciones_tensiones_y_esfuerzos_de_cada_parte) {
  seccion_mixta s = leyes_seccion_listado();
  leyes_carga_alma(s);
  // Set to a code that the elastic stresses of the web contradict, so that the "el" expected
  // further down can only come from the listing working the state out again.
  s.partes[2].estado = "pl";
  const auto l = leyes_escrito(
      [&](TArchivoTexto& f) { escribe_estado_seccion(f, s, 1, false, 3.0, 12.5, 100.0); });
  // The moment at the top fibre is derived from the arguments: the 100.0 cm depth is printed as
  // 1.000 m, and 3.000 + 12.5 · 1.000 = 15.500.
  const std::vector<std::string> cabeza = {
      kSangria + "Esfuerzos introducidos en la sección",
      "",
      kSangria + "Axil                :     12.500 Mp",
      kSangria + "Momento en cdg      :      3.000 m.Mp",
      kSangria + "cdg                 :      1.000 m",
      kSangria + "Momento en fibra sup:     15.500 m.Mp",
      "",
      kSangria + "Estado de las secciones parciales",
      "",
      kSangria +
          "Núm  epsiinf  epsisup     Siginf    Sigsup     1/r         N        Myo       Mfn    Mat.",
      std::string(17, ' ') +
          "o/oo     o/oo       Kg/cm2    Kg/cm2   E-02*m-1      Mp,      Mp.m      Mp.m     Est.",
      "",
  };
  // Twelve heading lines, one line for each of the four parts and five closing lines make 21. The
  // check stops the test before the indexing below can run past the end.
  ASSERT_EQ(l.size(), cabeza.size() + 4 + 5);
  EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + cabeza.size()), cabeza);
  // Mfn = (500000 − 100·10000)/100000 = −5.00; the steel law rewrites the state code.
  EXPECT_EQ(l[cabeza.size() + 1], kSangria +
                                      " 2   1.2500  -0.7500   2625.000  -1575.000   0.10000     "
                                      "10.00      5.00     -5.00   AE el");
  EXPECT_EQ(l[cabeza.size()], kSangria +
                                  " 1   0.0000   0.0000      0.000      0.000   0.00000      "
                                  "0.00      0.00      0.00   HO el");
  // The section is passed as modifiable and the call changes it: the state code is corrected in
  // the part itself, not just in the printed line.
  EXPECT_EQ(s.partes[2].estado, "el");
  const std::vector<std::string> pie = {
      kSangria + "Esfuerzos acumulados",
      kSangria + "Axil total (Mp)               :      10.00",
      kSangria + "Momento total (m.Mp)          :       5.00  (referido a la fibra superior)",
      "",
      "",
  };
  // The totals add up the forces held by the parts, here the web alone, and so differ from the
  // 12.5 and 15.5 introduced at the head.
  EXPECT_EQ(std::vector<std::string>(l.end() - 5, l.end()), pie);
}

TEST_F(leyes_Listado, un_estado_agotado_escribe_solo_la_cabeza_el_aviso_y_los_asteriscos) {
  seccion_mixta s = leyes_seccion_listado();
  // Reference part 20 is the upper end of the accepted range and passes even though the section
  // has only four parts.
  const auto l = leyes_escrito(
      [&](TArchivoTexto& f) { escribe_estado_seccion(f, s, 20, true, 3.0, 12.5, 100.0); });
  // Seven heading lines up to the blank after the moments, then the warning, the asterisks and a
  // final blank; no part is listed.
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[7], kSangria + "LOS ESFUERZOS INTRODUCIDOS AGOTAN LA SECCION");
  EXPECT_EQ(l[8], kSangria + std::string(91, '*'));
  EXPECT_EQ(l[9], "");
}

TEST_F(leyes_Listado, la_parte_de_referencia_fuera_de_uno_a_veinte_es_un_error_de_rango) {
  seccion_mixta s = leyes_seccion_listado();
  // The two values just outside the accepted range, one on each side.
  for (int parte : {0, 21}) {
    EXPECT_THROW(leyes_escrito([&](TArchivoTexto& f) {
                   escribe_estado_seccion(f, s, parte, false, 0, 0, 0);
                 }),
                 ErrorRango);
  }
}

TEST_F(leyes_Listado, la_vista_viz_deja_fuera_los_perfiles_y_se_carga_en_el_panel) {
  // The view takes no file argument: its name is built from this global, which must be set before
  // the call.
  ArchivoDatos = sistema("obra.dat");
  seccion_mixta s = leyes_seccion_listado();
  leyes_carga_alma(s);
  // The slab: ε(y) = −0.0005 + 2e−5·y, neutral fibre 0.0005/2e−5 = 25 cm below its top.
  s.partes[1].deformacion_inicial = -0.0005;
  s.partes[1].curvatura_inicial = 2e-5;
  s.partes[1].limite_eficaz_superior = 3.5;
  s.partes[1].limite_eficaz_inferior = 20.0;
  const std::string archivo = escribe_estado_seccion_viz(s);
  EXPECT_EQ(archivo, ArchivoDatos + ".VIZ");
  ASSERT_EQ(vista.listados, std::vector<std::string>{archivo});
  // Here the top strain comes before the bottom one, the reverse of the state listing. For the
  // slab they are −0.50 and −0.0005 + 2e−5·25 = 0.00; its curvature of 2e−5 per cm is 0.002 per m,
  // printed as 0.200.
  const std::vector<std::string> esperado = {
      "Numero  epsisup epsiinf sigsup siginf    chi    axil momento material estado",
      "(Unidades: o/oo, (10-2 * m-1), kg/cm2, t, mt)",
      "",
      " 1     -0.50    0.00     0.0     0.0   0.200    0.00    0.00  HO  el",
      " 2     -0.75    1.25  -1575.0  2625.0   0.100   10.00    5.00  AE  el",
      " 3     -0.40   -0.40     0.0     0.0   0.200    0.00    0.00  RP  el",
      "Esfuerzos en 1/2 secci¢n",
      "",
      "Momento total (m.Mp)          :       5.00  (referido a la fibra superior)",
      "Axil total (Mp)               :      10.00",
      "Fibra neutra :   25.0",
      "ysupef:    3.5000",
      "yinfef:   20.0000",
      "",
      std::string(75, '*'),
      "",
  };
  // A bar layer lies at one depth: top and bottom strain both at yo 5 (−0.0004), not at
  // yo + its number of bars.
  s.partes[3].deformacion_inicial = -0.0005;
  s.partes[3].curvatura_inicial = 2e-5;
  // The second call must replace the earlier file, which was written while the bars were still
  // unloaded, since the comparison covers the full contents.
  escribe_estado_seccion_viz(s);
  EXPECT_EQ(leyes_lineas(archivo), esperado);
}

TEST_F(leyes_Listado, el_valor_de_barra_cambia_solo_con_un_ancho_mayor_que_una_milesima) {
  // The first index is the bar and the second its end: 1 is read by the call with true, 2 by the
  // call with false.
  auto valores = std::make_unique<TValoresBarraSeccion>();
  (*valores)[7][1] = 2.5;
  (*valores)[7][2] = 0.0;
  seccion_mixta s = leyes_seccion_listado();
  // x·1000/2/b = 10·1000/2/2.5 = 2000; the second end (b 0) keeps it.
  const auto l = leyes_escrito([&](TArchivoTexto& f) {
    escribe_valor_barra_seccion(f, 7, true, 10.0, s, *valores);
    // The order of the two calls matters: with width 0 the 99.0 is ignored and the 2000.00 worked
    // out by the call before is printed again.
    escribe_valor_barra_seccion(f, 7, false, 99.0, s, *valores);
  });
  EXPECT_EQ(l, (std::vector<std::string>{"  7      2.50   2000.00", "  7      0.00   2000.00"}));
  EXPECT_THROW(leyes_escrito([&](TArchivoTexto& f) {
                 escribe_valor_barra_seccion(f, 1291, true, 1.0, s, *valores);
               }),
               ErrorRango);
}

}  // namespace

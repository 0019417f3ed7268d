// The section tables, the effective-section files and their readers on the small deck of
// ayuda_arrastre.hpp (two spans; type 2 next to the interior support): file layouts line by line
// and the cracked zone the bar-end tables take.

#include <gtest/gtest.h>

#include <string>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_arrastre.hpp"

namespace {

class tablas_Tablero : public arrastre_Prueba {
 protected:
  void tablas_corre(int d) {
    arrastre_tablero({40.0, 50.0}, d);
    lee_secciones_mixtas_zevu(ArchivoDatos, 1);
    calcula_arrastre_vano_apoyo();
    calcula_arrastre_secciones();
    calcula_secciones_eficaces_zevu();
  }
  std::string tablas_ultimo_campo(const std::string& linea) {
    return linea.substr(linea.size() - 10);
  }
};

TEST_F(tablas_Tablero, tablas_de_secciones_tipo_y_archivos_de_geometria) {
  tablas_corre(6);
  const auto b = arrastre_lineas("obraSECB.RES");
  const auto f = arrastre_lineas("obraSECF.RES");
  const auto m = arrastre_lineas("obraSECM.RES");
  const std::string sep = "     " + std::string(74, '_');
  ASSERT_GE(b.size(), 18u);
  EXPECT_EQ(b[8], sep);
  EXPECT_EQ(b[9], "     CARACTERISTICAS MECANICAS DE LAS SECCIONES TIPO BRUTAS");
  EXPECT_EQ(b[10], sep);
  EXPECT_EQ(b[11], "     Sección   cdg        Ar        Iy       Iz        Ix");
  EXPECT_EQ(b[12], "                m         m2      E-02 m4  E-02 m4   E-02 m4");
  EXPECT_EQ(b[13], sep);
  EXPECT_EQ(b[14], "");
  EXPECT_EQ(b[15].substr(0, 9), "        1");
  EXPECT_EQ(f[9], "     CARACTERISTICAS MECANICAS DE LAS SECCIONES TIPO BRUTAS FISURADAS");
  // The cracked section loses its top slab; the torsion constant looks at every part.
  EXPECT_NE(b[15], f[15]);
  for (std::size_t r : {15u, 17u}) {
    EXPECT_EQ(tablas_ultimo_campo(b[r]), tablas_ultimo_campo(f[r]));
    EXPECT_EQ(tablas_ultimo_campo(b[r]), tablas_ultimo_campo(m[r]));
  }
  EXPECT_DOUBLE_EQ(SeparacionRigidizadores[1], 40.0 / 4.0);
  EXPECT_DOUBLE_EQ(SeparacionRigidizadores[2], 50.0 / 5.0);
  EXPECT_EQ(TipoSeccionFinBarra[1][6], 2);
  EXPECT_EQ(TipoSeccionInicioBarra[2][1], 2);

  const auto interior = arrastre_lineas("obra.INT");
  const auto riostras = arrastre_lineas("obra.RIO");
  ASSERT_EQ(interior.size(), 1u + 2u * 5u);
  EXPECT_EQ(interior[0], "**GEOMETRIA_SEC_INT");
  EXPECT_EQ(interior[1].size(), 90u);
  ASSERT_EQ(riostras.size(), 1u + 3u);
  EXPECT_EQ(riostras[0], "**GEOMETRIA_RIOSTRAS");
  // Type 1: slab 6 m wide, web centres 2·(120 + 20) cm apart, edge 0.20, over the web 0.35.
  EXPECT_EQ(riostras[1].substr(0, 40), "    6.0000    2.8000    0.2000    0.3500");
}

TEST_F(tablas_Tablero, una_barra_sin_seccion_detiene_con_su_vano_y_barra) {
  arrastre_tablero({40.0}, 6);
  // Bar 6 loses its line: the first line stops at 5, the last assigns nothing (5 > 4).
  auto l = arrastre_lineas("obra.CPA");
  ASSERT_EQ(l[l.size() - 3], "1 6 1 1");
  l[l.size() - 3] = "1 5 1 1";
  l.back() = "5 4 1 1";
  ArchivoDatos = seccion_escribe("obra.CPA", l);
  EXPECT_EQ(detencion([] { lee_secciones_mixtas_zevu(ArchivoDatos, 1); }),
            "Vano: 1 Barra: 6 Secci¢n_tipo no asignada");
}

TEST_F(tablas_Tablero, archivos_de_secciones_eficaces_linea_a_linea) {
  tablas_corre(6);
  const auto canto = arrastre_lineas("obra.Canto");
  ASSERT_EQ(canto.size(), 1u + 24u);
  EXPECT_EQ(canto[0], "[CANTOS m]");
  EXPECT_EQ(canto[1], "    1     1       2.20");
  EXPECT_EQ(canto[2], "    1     1       2.20");
  const auto almas = arrastre_lineas("Almas.Dat");
  EXPECT_EQ(almas[0], "[Sección, nº de Almas]");
  EXPECT_EQ(almas[24], "   12         2");
  const auto fin = arrastre_lineas("SECFINEF.MIX");
  EXPECT_EQ(fin[0], "     VANO:\t1");
  EXPECT_EQ(fin[3], "*SEC_MIX_2");
  const std::string todo = lee_bytes("SECFINEF.MIX");
  EXPECT_NE(todo.find("*SEC_MIX_13\r\n"), std::string::npos);  // end of the deck's last bar
  EXPECT_EQ(arrastre_lineas("SECINIEF.MIX")[0], "     VANO: 1");
  const auto efbr = arrastre_lineas("obraEFBR.RES");
  EXPECT_EQ(efbr[11], "      Vano Barra   cdg        Ar        Iy        Iz         Ix  Sit");
  EXPECT_EQ(efbr[15].substr(0, 13), "        1   1");
  EXPECT_EQ(efbr[15].substr(efbr[15].size() - 4), "\tini");
  EXPECT_EQ(efbr[17].substr(efbr[17].size() - 4), "\tfin");
}

TEST_F(tablas_Tablero, zona_fisurada_junto_al_apoyo_con_seis_divisiones) {
  tablas_corre(6);
  lee_secciones_eficaces_brutas();
  const double bruta_fin_5 = SeccionFinBarra[1][5][1];
  const double bruta_ini_2 = SeccionInicioBarra[2][2][1];
  lee_secciones_eficaces_fisuradas_apoyos();
  // Cracked: the end of bar d − 1 = 5 and the start of bar 2 of the span after, and both ends
  // of the bars at the support; the rest keeps the gross values.
  EXPECT_LT(SeccionFinBarra[1][5][1], bruta_fin_5);
  EXPECT_LT(SeccionInicioBarra[2][2][1], bruta_ini_2);
  EXPECT_NEAR(SeccionInicioBarra[1][5][1], SeccionInicioBarra[1][4][1], 1e-12);
  EXPECT_LT(SeccionInicioBarra[1][6][1], SeccionInicioBarra[1][4][1]);
  EXPECT_LT(SeccionFinBarra[2][1][1], SeccionFinBarra[2][3][1]);
  EXPECT_NEAR(SeccionInicioBarra[1][1][1], SeccionInicioBarra[1][3][1], 0.05);
  EXPECT_LT(SeccionInicioBarra[1][1][3], 0.0);  // minus the centroid's depth
}

}  // namespace

// The side-wall readers against the hand-written point file of ayuda_muros.hpp (one wall per
// foundation kind, a five-line pile block before the last wall) and hand-made reinforcement
// proposal files laid out as the retaining-walls program writes them: records field by field,
// the header variable and memo lines they leave, and what bad or missing input does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/side_walls/lectura_muros.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"

namespace {

struct FamiliaEsperadaMuros {
  const char* nombre;
  const familia_barras* real;
  int num1, phi1;
  double s1;
  int num2, phi2;
  double s2;
};

void compara_familias_muros(const std::vector<FamiliaEsperadaMuros>& casos) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.real->num1, c.num1);
    EXPECT_EQ(c.real->phi1, c.phi1);
    EXPECT_DOUBLE_EQ(c.real->s1, c.s1);
    EXPECT_EQ(c.real->num2, c.num2);
    EXPECT_EQ(c.real->phi2, c.phi2);
    EXPECT_DOUBLE_EQ(c.real->s2, c.s2);
  }
}

constexpr int NAM = kNotacionAusente;
constexpr double SAM = kSeparacionAusente;

}  // namespace

class LecturaMuros : public PruebaMuros {};

TEST_F(LecturaMuros, CantidadDeMurosDeLaSegundaLineaDelBloque) {
  int cantidad = -5;
  lee_cantidad_muros(cantidad, "**ESTRIBOS");
  EXPECT_EQ(cantidad, 3);
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
}

TEST_F(LecturaMuros, CantidadMenorQueUnoMuestraElDialogoDeError) {
  escribe_lineas_muros("obra.dat", {"**ESTRIBOS", "2  estribos", "0  muros"});
  int cantidad = -5;
  lee_cantidad_muros(cantidad, "**ESTRIBOS");
  EXPECT_EQ(cantidad, 0);
  const auto dialogos = ui::servicios_registrados().de_clase(ui::ClasePedido::DialogoMensaje);
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].texto, "Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos");
  EXPECT_EQ(dialogos[0].tipo, ui::TipoMensaje::mtError);
  EXPECT_EQ(dialogos[0].botones, ui::mbCancel);
}

TEST_F(LecturaMuros, GeometriaDeCadaMuroRecorriendoCadaBloquePorSuLongitud) {
  struct Caso {
    int n;
    const char* cimentacion;
    int terreno1, terreno2;
    double Lt, Lp, Hz, Longitud, Bs, P, Hmax, Hmin;
  };
  // Wall 3 comes after the five-line pile block of wall 2.
  const Caso casos[] = {
      {1, "DIR", 1, 2, 5.0, 1.0, 1.5, 20.0, 0.30, 10, 8.0, 5.0},
      {2, "PIL", 2, 1, 6.0, 2.0, 1.8, 15.0, 0.40, 8, 9.0, 6.0},
      {3, "DIR", 3, 1, 4.0, 0.8, 1.2, 12.5, 0.25, 12, 6.5, 4.25},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.n);
    MURO muro;
    lee_geometria_muro(c.n, muro, "**GEOMETRIA_MUROS");
    const geometria_muros& g = muro.muros[c.n];
    EXPECT_EQ(muro.n_tipos, c.n);
    EXPECT_EQ(g.tipo, c.n);
    EXPECT_EQ(g.cimentacion, c.cimentacion);
    EXPECT_EQ(g.terreno1, c.terreno1);
    EXPECT_EQ(g.terreno2, c.terreno2);
    EXPECT_DOUBLE_EQ(g.Lt, c.Lt);
    EXPECT_DOUBLE_EQ(g.Lp, c.Lp);
    EXPECT_DOUBLE_EQ(g.Hz, c.Hz);
    EXPECT_DOUBLE_EQ(g.Longitud, c.Longitud);
    EXPECT_DOUBLE_EQ(g.Bs, c.Bs);
    EXPECT_DOUBLE_EQ(g.P, c.P);
    EXPECT_DOUBLE_EQ(g.Hmax, c.Hmax);
    EXPECT_DOUBLE_EQ(g.Hmin, c.Hmin);
    // Only the entry read is written.
    for (int otro = 1; otro <= 3; ++otro) {
      if (otro != c.n) {
        EXPECT_TRUE(muro.muros[otro].cimentacion.empty()) << otro;
      }
    }
  }
}

TEST_F(LecturaMuros, GeometriaConDatosMalos) {
  // A real that is not a number reads 0 after the normaliser's memo lines; the type is cut to
  // three characters.
  escribe_lineas_muros("obra.dat", {"**GEOMETRIA_MUROS", "DIRECTA 4 5", "abc 1.0 1.5 20.00",
                                    "0.30 10 8.0 5.0", "20"});
  MURO muro;
  lee_geometria_muro(1, muro, "**GEOMETRIA_MUROS");
  EXPECT_EQ(muro.muros[1].cimentacion, "DIR");
  EXPECT_EQ(muro.muros[1].terreno2, 5);
  EXPECT_DOUBLE_EQ(muro.muros[1].Lt, 0.0);
  EXPECT_DOUBLE_EQ(muro.muros[1].Lp, 1.0);
  EXPECT_FALSE(memo_muros.empty());

  // A terrain number that is not an integer, or a block that ends before the wall: the run ends
  // with the conversion error and the entry keeps what it held.
  for (const int n : {1, 2}) {
    escribe_lineas_muros("obra.dat", {"**GEOMETRIA_MUROS", "DIR 1 2.5", "5.0 1.0 1.5 20.00",
                                      "0.30 10 8.0 5.0", "20"});
    MURO otro;
    EXPECT_THROW(lee_geometria_muro(n, otro, "**GEOMETRIA_MUROS"), ErrorConversion) << n;
    EXPECT_TRUE(otro.muros[n].cimentacion.empty());
  }

  // A missing block stores nothing and the run goes on.
  escribe_lineas_muros("obra.dat", {"**ESTRIBOS", "2", "1"});
  MURO sin_bloque;
  EXPECT_NO_THROW(lee_geometria_muro(1, sin_bloque, "**GEOMETRIA_MUROS"));
  EXPECT_EQ(sin_bloque.n_tipos, 0);
  EXPECT_TRUE(memo_tiene_muros("Falta **GEOMETRIA_MUROS"));
}

TEST_F(LecturaMuros, ArmaduraDeMuroSobreZapata) {
  MURO_armadura armadura;
  std::string cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
  lee_asignacion_armadura_muro(1, "DIR", armadura, cabecera);
  const datos_muros_ARMADURA& a = armadura.armadura[1];
  const armadura_zapatas_muro& z = a.armadura_zapatas;
  const armadura_alzado_muro& m = a.armadura_muro;
  compara_familias_muros({
      {"principal_inferior", &z.principal_inferior, NAM, 16, 0.20, NAM, 12, 0.20},
      {"principal_superior", &z.principal_superior, NAM, 20, 0.20, NAM, NAM, SAM},
      {"reparto_inferior", &z.reparto_inferior, NAM, 16, 0.25, NAM, NAM, SAM},
      {"reparto_superior", &z.reparto_superior, NAM, 16, 0.15, NAM, NAM, SAM},
      {"perimetral", &z.perimetral, 4, 12, SAM, NAM, NAM, SAM},
      {"v_cara_tierras", &m.v_cara_tierras, NAM, 20, 0.20, NAM, NAM, SAM},
      {"espera_v_cara_tierras", &m.espera_v_cara_tierras, NAM, 20, 0.20, NAM, NAM, SAM},
      {"refuerzo_cara_tierras", &m.refuerzo_cara_tierras, NAM, 25, 0.20, NAM, NAM, SAM},
      {"espera_refuerzo_cara_tierras", &m.espera_refuerzo_cara_tierras, NAM, 25, 0.20, NAM, NAM,
       SAM},
      {"vertical_cara_exterior", &m.vertical_cara_exterior, NAM, 20, 0.15, NAM, NAM, SAM},
      {"h_cara_tierras", &m.h_cara_tierras, NAM, 16, 0.20, NAM, NAM, SAM},
      {"h_cara_exterior", &m.h_cara_exterior, NAM, 12, 0.25, NAM, NAM, SAM},
      {"piel_cargadero", &m.piel_cargadero, NAM, 12, 0.30, NAM, NAM, SAM},
      {"piel_laterales", &m.piel_laterales, NAM, 12, 0.30, NAM, NAM, SAM},
  });
  EXPECT_DOUBLE_EQ(m.refuerzo_cara_tierras.L, 2.0);
  EXPECT_DOUBLE_EQ(m.espera_refuerzo_cara_tierras.L, 0.0);
  // The pile families are left alone, and the other walls.
  EXPECT_EQ(a.armadura_zapatas_pilotes.cercos.phi1, 0);
  EXPECT_EQ(a.armadura_pilotes.longitudinal.phi1, 0);
  EXPECT_EQ(armadura.armadura[2].armadura_zapatas.principal_inferior.phi1, 0);
  // The piles sub-block is not searched for a footing: the stem's name stays.
  EXPECT_EQ(cabecera, "*MURO_T1");
  EXPECT_EQ(memo_muros,
            (std::vector<std::string>{
                "Comienzo de lectura de datos de Armadura**ASIGNACION_ARMADURA_TIPO_A_MURO",
                "leyendo cabecera *ZAPATA_T1", "OK", "leyendo cabecera *MURO_T1", "OK", "OK"}));
}

TEST_F(LecturaMuros, ArmaduraDeMuroSobrePilotes) {
  MURO_armadura armadura;
  std::string cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
  lee_asignacion_armadura_muro(2, "PIL", armadura, cabecera);
  const datos_muros_ARMADURA& a = armadura.armadura[2];
  const armadura_zapatas_pilotes_muro& p = a.armadura_zapatas_pilotes;
  compara_familias_muros({
      {"longitudinal_bajo_pilotes", &p.longitudinal_bajo_pilotes, NAM, 16, 0.20, NAM, 12, 0.20},
      {"transversal_bajo_pilotes", &p.transversal_bajo_pilotes, NAM, 16, 0.25, NAM, NAM, SAM},
      {"longitudinal_entre_pilotes", &p.longitudinal_entre_pilotes, NAM, 20, 0.20, NAM, NAM, SAM},
      {"transversal_entre_pilotes", &p.transversal_entre_pilotes, NAM, 20, 0.25, NAM, NAM, SAM},
      {"cercos", &p.cercos, 3, 12, 0.10, 3, NAM, SAM},
      {"longitudinal_superior", &p.longitudinal_superior, NAM, 12, 0.15, NAM, NAM, SAM},
      {"transversal_superior", &p.transversal_superior, NAM, 12, 0.30, NAM, NAM, SAM},
      {"piel", &p.piel, NAM, 10, 0.20, NAM, NAM, SAM},
      {"pilotes longitudinal", &a.armadura_pilotes.longitudinal, NAM, 25, 0.15, NAM, NAM, SAM},
      {"pilotes transversal", &a.armadura_pilotes.transversal, NAM, 12, 0.10, NAM, NAM, SAM},
      {"v_cara_tierras", &a.armadura_muro.v_cara_tierras, NAM, 25, 0.20, NAM, NAM, SAM},
      {"piel_laterales", &a.armadura_muro.piel_laterales, NAM, 12, 0.20, NAM, NAM, SAM},
  });
  EXPECT_EQ(p.longitudinal_bajo_pilotes.capas, 2);
  EXPECT_EQ(p.transversal_bajo_pilotes.capas, 2);  // 1.6 rounded
  EXPECT_DOUBLE_EQ(a.armadura_muro.refuerzo_cara_tierras.L, 3.5);
  EXPECT_EQ(a.armadura_zapatas.principal_inferior.phi1, 0);  // footing families untouched
  EXPECT_EQ(cabecera, "*PILOTES_T2");
}

// Layers and stirrups of a pile cap are counts: 1e300 was an undefined cast to an integer; out of
// 0..1000 the request ends naming the value, the sub-block and the file.
TEST_F(LecturaMuros, CuentaDeEncepadoFueraDeRangoDetieneLaLectura) {
  const std::string pie = "Ø16a0.20\r\n";
  const struct {
    std::string capas, cercos, mensaje;
  } casos[] = {
      {"1e300", "3", "Capas 1E300"},
      {"2", "-4", "Número de cercos -4"},
      {"2", "2147483648", "Número de cercos 2147483648"},
  };
  for (const auto& c : casos) {
    escribe_bytes("obra.dat", utf8_a_cp1252("*ZAPATA_T2\r\n" + pie + c.capas + "\r\n" + pie + "2\r\n" +
                                            pie + pie + pie + c.cercos + "\r\n" + pie + pie + pie));
    MURO_armadura armadura;
    std::string cabecera;
    EXPECT_EQ(detencion([&] { lee_armadura_zapata_tipo(2, "PIL", armadura, cabecera); }),
              c.mensaje + " fuera de rango en *ZAPATA_T2 de " + ruta_pantalla(ArchivoDatos) +
                  " (de 0 a 1000)");
  }
}

TEST_F(LecturaMuros, MuroImportadoSinCimentacionSeLeeComoZapata) {
  // Wall 3's *ZAPATA_T3 stands before the assignment block: found all the same.
  MURO_armadura armadura;
  std::string cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
  lee_asignacion_armadura_muro(3, "", armadura, cabecera);
  const datos_muros_ARMADURA& a = armadura.armadura[3];
  compara_familias_muros({
      {"principal_inferior", &a.armadura_zapatas.principal_inferior, NAM, 12, 0.15, NAM, NAM, SAM},
      {"perimetral", &a.armadura_zapatas.perimetral, NAM, 10, 0.20, NAM, NAM, SAM},
      {"h_cara_exterior", &a.armadura_muro.h_cara_exterior, NAM, 12, 0.20, NAM, NAM, SAM},
  });
  EXPECT_EQ(a.armadura_zapatas_pilotes.longitudinal_bajo_pilotes.phi1, 0);
  EXPECT_EQ(a.armadura_zapatas_pilotes.cercos.num1, 0);
  EXPECT_EQ(cabecera, "*MURO_T3");
}

TEST_F(LecturaMuros, SubbloqueQueFaltaNoGuardaNada) {
  MURO_armadura armadura;
  std::string cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
  lee_asignacion_armadura_muro(4, "PIL", armadura, cabecera);
  EXPECT_EQ(armadura.armadura[4].armadura_zapatas_pilotes.piel.phi1, 0);
  EXPECT_EQ(armadura.armadura[4].armadura_pilotes.longitudinal.phi1, 0);
  EXPECT_TRUE(memo_tiene_muros("No existe la cabecera *ZAPATA_T4"));
  EXPECT_TRUE(memo_tiene_muros("No existe la cabecera *MURO_T4"));
  EXPECT_TRUE(memo_tiene_muros("No existe la cabecera *PILOTES_T4"));
  EXPECT_EQ(cabecera, "*PILOTES_T4");

  // A notation line that is neither a notation nor a number ends the run.
  escribe_lineas_muros("obra.dat", {"*MURO_T1", "Ø20a0.20", "", "2.0"});
  EXPECT_THROW(lee_armadura_muro_tipo(1, "DIR", armadura, cabecera), ErrorConversion);
}

// ---- Reinforcement proposal file ----

class PropuestaArmadoMuros : public PruebaMuros {
 protected:
  // A proposal listing of wall 3 as the walls program lays it out: a head ending in ".", then
  // three lines a stretch (the second with the optional additional bars and their height).
  std::vector<std::string> lineas_pra_muros() const {
    const std::string M(5, ' ');
    return {
        M + "PROPUESTA DE ARMADO PARA EL MURO.",
        "",
        M + "MURO     hmax       A1       A2       A3       A4       A5    ",
        ".",
        M + "3- 1 " + "    5.50" + " Ø16a0.20 " + " Ø16a0.25 " + " Ø12a0.30 " + " Ø12a0.15 " +
            " Ø10a0.20 ",
        M + "    " + " " + "        " + " Ø20a0.20 " + " Ø25a0.20 " + " Ø12a0.20 " + " Ø16a0.20 " +
            " Ø-1a-1.00 ",
        "",
        M + "3- 2 " + "    4.00" + " Ø20a0.20+Ø16a0.20 " + " Ø16a0.20 " + " Ø12a0.25 " +
            " Ø12a0.25 " + " Ø12a0.30 ",
        M + "    " + " " + "        " + " Ø16a0.20 " + " Ø16a0.20 " + " Ø12a0.25 " + " Ø10a0.25 " +
            " Ø10a0.20 " + " Ø25a0.10 " + " 2.5 ",
        "",
    };
  }
};

TEST_F(PropuestaArmadoMuros, TresLineasPorTipoHastaElFinal) {
  escribe_lineas_muros("obra3M.PRA", lineas_pra_muros());
  MURO_armadura armadura;
  // Counts already there are kept: the proposal gives diameters and spacings only.
  armadura.armadura[1].armadura_zapatas.principal_inferior.num1 = 7;
  std::string cabecera = "**ASIGNACION_ARMADURA_TIPO_A_MURO";
  lee_armadura_pra(BaseObra + "3m", 3, 1, cabecera, armadura);
  EXPECT_EQ(cabecera, ".");

  const datos_muros_ARMADURA& t1 = armadura.armadura[1];
  const datos_muros_ARMADURA& t2 = armadura.armadura[2];
  compara_familias_muros({
      {"1 principal_inferior", &t1.armadura_zapatas.principal_inferior, 7, 16, 0.20, 0, NAM, SAM},
      {"1 principal_superior", &t1.armadura_zapatas.principal_superior, 0, 16, 0.25, 0, NAM, SAM},
      {"1 reparto_inferior", &t1.armadura_zapatas.reparto_inferior, 0, 12, 0.30, 0, NAM, SAM},
      {"1 reparto_superior", &t1.armadura_zapatas.reparto_superior, 0, 12, 0.15, 0, NAM, SAM},
      {"1 perimetral", &t1.armadura_zapatas.perimetral, 0, 10, 0.20, 0, NAM, SAM},
      {"1 piel_laterales", &t1.armadura_muro.piel_laterales, 0, 10, 0.20, 0, NAM, SAM},
      {"1 espera_v_cara_tierras", &t1.armadura_muro.espera_v_cara_tierras, 0, 20, 0.20, 0, NAM,
       SAM},
      {"1 v_cara_tierras", &t1.armadura_muro.v_cara_tierras, 0, 25, 0.20, 0, NAM, SAM},
      // A8 then A9 into the same family: A9 remains.
      {"1 vertical_cara_exterior", &t1.armadura_muro.vertical_cara_exterior, 0, 16, 0.20, 0, NAM,
       SAM},
      {"1 h_cara_tierras", &t1.armadura_muro.h_cara_tierras, 0, -1, -1.0, 0, NAM, SAM},
      {"1 h_cara_exterior", &t1.armadura_muro.h_cara_exterior, 0, -1, -1.0, 0, NAM, SAM},
      {"1 refuerzo_cara_tierras", &t1.armadura_muro.refuerzo_cara_tierras, 0, 0, 0.0, 0, 0, 0.0},
      {"2 principal_inferior", &t2.armadura_zapatas.principal_inferior, 0, 20, 0.20, 0, 16, 0.20},
      {"2 vertical_cara_exterior", &t2.armadura_muro.vertical_cara_exterior, 0, 10, 0.25, 0, NAM,
       SAM},
      {"2 h_cara_exterior", &t2.armadura_muro.h_cara_exterior, 0, 10, 0.20, 0, NAM, SAM},
      {"2 refuerzo_cara_tierras", &t2.armadura_muro.refuerzo_cara_tierras, 0, 25, 0.10, 0, NAM,
       SAM},
      {"2 espera_refuerzo", &t2.armadura_muro.espera_refuerzo_cara_tierras, 0, 25, 0.10, 0, NAM,
       SAM},
  });
  EXPECT_DOUBLE_EQ(t1.armadura_muro.refuerzo_cara_tierras.L, 0.0);
  EXPECT_DOUBLE_EQ(t2.armadura_muro.refuerzo_cara_tierras.L, 2.5);
  EXPECT_EQ(armadura.armadura[3].armadura_zapatas.principal_inferior.phi1, 0);
}

TEST_F(PropuestaArmadoMuros, LineaVaciaTerminaLaLectura) {
  std::vector<std::string> l = lineas_pra_muros();
  l.insert(l.begin() + 7, "");  // the second stretch now follows an empty line A
  escribe_lineas_muros("obra3M.PRA", l);
  MURO_armadura armadura;
  std::string cabecera;
  lee_armadura_pra(BaseObra + "3m", 3, 1, cabecera, armadura);
  EXPECT_EQ(armadura.armadura[1].armadura_zapatas.principal_inferior.phi1, 16);
  EXPECT_EQ(armadura.armadura[2].armadura_zapatas.principal_inferior.phi1, 0);
}

TEST_F(PropuestaArmadoMuros, SinCabeceraOSinArchivoNoGuardaNada) {
  std::vector<std::string> l = lineas_pra_muros();
  l.erase(l.begin() + 3);  // no "." line
  escribe_lineas_muros("obra3M.PRA", l);
  MURO_armadura armadura;
  std::string cabecera;
  lee_armadura_pra(BaseObra + "3m", 3, 1, cabecera, armadura);
  EXPECT_EQ(cabecera, ".");
  EXPECT_EQ(armadura.armadura[1].armadura_zapatas.principal_inferior.phi1, 0);
  EXPECT_TRUE(memo_tiene_muros("Error"));
  EXPECT_TRUE(memo_tiene_muros("Falta ."));

  // A file that does not exist: the opener's message, nothing stored, the run goes on.
  EXPECT_NO_THROW(lee_armadura_pra(BaseObra + "9m", 9, 1, cabecera, armadura));
  EXPECT_EQ(armadura.armadura[1].armadura_zapatas.principal_inferior.phi1, 0);
}

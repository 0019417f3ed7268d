// The footing, pile, terrain, drawing and reinforcement-type record files built from the fixture
// project (ayuda_pilas.hpp): their bytes decoded apart with Python's struct module, the values
// the accessors derive from them worked by hand, the refusal of a count beyond a table and the
// not-found warning of each program.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

// Each record of a file decoded with struct.unpack_from at the given "format@offset" fields, one
// output line a record, the values joined by blanks ("p" strings shown as text).
std::vector<std::string> decodifica_cimentacion(const std::filesystem::path& archivo, int tamano,
                                                const std::string& campos,
                                                const std::filesystem::path& guion) {
  std::ofstream(guion) << "import struct, sys\n"
                          "datos = open(sys.argv[1], 'rb').read()\n"
                          "tam = int(sys.argv[2])\n"
                          "assert len(datos) % tam == 0, 'longitud'\n"
                          "for r in range(len(datos) // tam):\n"
                          "    sal = []\n"
                          "    for c in sys.argv[3].split():\n"
                          "        fmt, d = c.split('@')\n"
                          "        for v in struct.unpack_from('<' + fmt, datos, r * tam + int(d)):\n"
                          "            sal.append(v.decode('cp1252') if isinstance(v, bytes) else repr(v))\n"
                          "    print(' '.join(sal))\n";
  return salida_python_pilas(guion, {archivo.string(), std::to_string(tamano), campos});
}

class PruebaArchivosCimentacionPilas : public PruebaObraPilas {
 protected:
  std::vector<std::string> decodifica(const std::string& nombre, int tamano,
                                      const std::string& campos) {
    return decodifica_cimentacion(host(nombre), tamano, campos, host("decodifica.py"));
  }
};

TEST_F(PruebaArchivosCimentacionPilas, LosCreadoresEscribenLosCamposYRellenosDeCadaRegistro) {
  Creaf_f_sz(2);
  Creaf_f_Gsz();
  Creaf_f_PilotCim();
  Creaf_f_Terreno();
  Creaf_f_Dib_pil();

  // The padding after each count (and at the end of SZ) is zero.
  EXPECT_EQ(decodifica("SZ.TMP", kTamSZ, "i@0 i@4 5d@8 5i@48 i@68"),
            (std::vector<std::string>{"2 0 -1.5 -1.0 0.0 0.0 0.0 1 2 0 0 0 0",
                                      "1 0 -1.8 0.0 0.0 0.0 0.0 3 0 0 0 0 0"}));
  EXPECT_EQ(decodifica("GSZ.TMP", kTamGSZ, "i@0 i@4 d@8 d@16"),
            (std::vector<std::string>{"1 0 6.0 4.0", "1 0 5.0 3.0", "2 0 8.0 5.5"}));
  // A support on a footing keeps zeros after its first two integers.
  EXPECT_EQ(decodifica("PILOTCIM.TMP", kTamPILOTCIM, "i@0 i@4 i@8 i@12 d@16 d@24 d@32"),
            (std::vector<std::string>{"0 1 0 0 0.0 0.0 0.0", "1 2 2 3 3.0 2.5 1.0"}));
  // A terrain of one layer has no layer line.
  EXPECT_EQ(decodifica("TERRENO.TMP", kTamTERRENO, "i@0 i@4 4d@8 d@80"),
            (std::vector<std::string>{"2 1 0.0 0.0 0.0 0.0 0.0", "2 3 2.0 3.5 4.0 0.0 0.0"}));
  EXPECT_EQ(decodifica("DIBPIL.TMP", kTamDIBPIL, "i@0 i@4 i@8 2i@12 i@128"),
            (std::vector<std::string>{"2 1 0 0 0 0", "2 1 1 1 0 0"}));

  // The geometry program's creators report themselves.
  EXPECT_TRUE(memo_tiene_pilas("Procedimiento Creaf_f_PilotCim"));
}

TEST_F(PruebaArchivosCimentacionPilas, LosTiposDeArmaduraYLosTramosSeLeenEnSuOrden) {
  usa_programa_pilas(ProgramaPilas::Armadura);
  Creaf_f_ArmCim();
  int pilas = 0;
  crea_tramos_armadura_transversal_pilas(pilas);
  EXPECT_EQ(pilas, 2);

  EXPECT_EQ(decodifica("GSC.TMP", kTamGSC, "i@0 i@4 16p@8 16p@72 16p@88 i@104 16p@108 i@176 16p@244"),
            (std::vector<std::string>{"0 0 í16a0.20 í10a0.20  0  0 ",
                                      "0 1   í20a0.15 4 í16a0.20 3 í8a0.30"}));
  // Entry j of stretch i at 40 + 20 (j - 1) + 4 (i - 1); the last stretch has no length.
  EXPECT_EQ(decodifica("TRAMOPIL.TMP", kTamTRAMOPIL, "3i@0 i@40 i@44 i@60 2d@240"),
            (std::vector<std::string>{"2 1 0 1 3 2 3.0 0.0", "2 0 0 1 0 1 0.0 0.0"}));

  // Read back through the family.
  ArchivoRegistrosPilas f;
  ASSERT_TRUE(abre_tmp_gsc(f));
  RegistroGSC gsc;
  lee_tmp_gsc(f, 2, gsc);
  cierra_tmp_gsc(f);
  EXPECT_EQ(gsc.textos_encepado[5], "í10a0.30");
  EXPECT_EQ(gsc.enteros_encepado[2], 2);
}

TEST_F(PruebaArchivosCimentacionPilas, LosAccesoresDerivanFondosContornosYProfundidades) {
  Creaf_f_sz(2);
  Creaf_f_Gsz();
  Creaf_f_PilotCim();
  Creaf_f_Terreno();

  EXPECT_EQ(numero_escalones_zapata(1), 2);
  EXPECT_EQ(tipo_escalon_zapata(1, 2), 2);
  EXPECT_DOUBLE_EQ(profundidad_escalon_zapata(2, 1), -1.8);
  EXPECT_DOUBLE_EQ(suma_cotas_sz(1), -2.5);
  EXPECT_THROW(tipo_escalon_zapata(1, 6), ErrorRango);

  PuntosContornoPilas p;
  contorno_zapata_tipo(3, p);
  const double zapata[4][2] = {{-4.0, -2.75}, {4.0, -2.75}, {4.0, 2.75}, {-4.0, 2.75}};
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(p[k], (Reg_Punto3d{1, zapata[k - 1][0], zapata[k - 1][1], 0.0})) << k;

  contorno_pilote(2, p, 4);  // diameter 1.00
  const double pilote[4][2] = {{0.5, 0.0}, {0.0, 0.5}, {-0.5, 0.0}, {0.0, -0.5}};
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(p[k].x, pilote[k - 1][0], 1e-12) << k;
    EXPECT_NEAR(p[k].y, pilote[k - 1][1], 1e-12) << k;
    EXPECT_EQ(p[k].visible, 1);
  }

  // Terrain 2: layers 2.00 and 3.50, then 4.00 times the factor; one layer gives 0.
  EXPECT_DOUBLE_EQ(calcula_profundidad_terreno(2, 1.0), 9.5);
  EXPECT_DOUBLE_EQ(calcula_profundidad_terreno(2, 2.0), 13.5);
  EXPECT_DOUBLE_EQ(calcula_profundidad_terreno(1, 3.0), 0.0);
  // Support 2 stands on terrain 2 (its record's second integer) with piles of diameter 1.00;
  // its 3 piles along z name no terrain type.
  EXPECT_DOUBLE_EQ(calcula_longitud_pilote(2), -9.5);
}

TEST_F(PruebaArchivosCimentacionPilas, UnaCuentaMayorQueSuTablaSeRechazaNombrandoBloqueYLimite) {
  struct Caso {
    const char* de;
    const char* a;
    void (*crea)();
    const char* linea;
  };
  const Caso casos[] = {
      {"1                        apoyo 2", "6", [] { Creaf_f_sz(2); },
       "**DEFINICION_ZAPATAS: escalones (6) supera el m\u00E1ximo de 5"},
      {"2 3.00", "11 3.00",
       [] {
         int pilas = 0;
         crea_tramos_armadura_transversal_pilas(pilas);
       },
       "**ARMADURA_TRANSV_PILAS_DIBUJOS: armaduras del tramo (11) supera el m\u00E1ximo de 10"},
  };
  for (const auto& c : casos) {
    memo_pilas.clear();
    cambia_datos_pilas(c.de, c.a);
    EXPECT_THROW(c.crea(), ErrorRango) << c.linea;
    EXPECT_TRUE(memo_tiene_pilas(c.linea)) << c.linea;
  }
}

TEST_F(PruebaArchivosCimentacionPilas, SinSuBloqueLosRegistrosQuedanACero) {
  cambia_datos_pilas("**DEFINICION_ZAPATAS", "**DEFINICION_ZAPATAS_NO");
  Creaf_f_sz(2);
  EXPECT_EQ(std::filesystem::file_size(host("SZ.TMP")), 2u * kTamSZ);
  EXPECT_EQ(numero_escalones_zapata(1), 0);
  EXPECT_EQ(numero_escalones_zapata(2), 0);
  EXPECT_DOUBLE_EQ(suma_cotas_sz(2), 0.0);

  // A file whose record count comes from its own block gets no record.
  cambia_datos_pilas("**TERRENO", "**TERRENO_NO");
  Creaf_f_Terreno();
  EXPECT_EQ(std::filesystem::file_size(host("TERRENO.TMP")), 0u);
}

TEST_F(PruebaArchivosCimentacionPilas, UnArchivoQueFaltaSeAvisaEnLaFormaDeCadaPrograma) {
  for (auto programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    fija_programa_pilas(programa);
    avisos_registrados().limpia();
    EXPECT_THROW(numero_escalones_zapata(1), ErrorES);
    const std::string nombre = programa == ProgramaPilas::Armadura
                                   ? "sz.tmp"
                                   : ruta_pantalla(CarpetaProyecto + "\\sz.tmp");
    EXPECT_EQ(avisos_registrados().textos(),
              std::vector<std::string>{"Archivo NO encontrado :" + nombre});
  }
}

// Pile counts are refused beyond a hundred a side (or negative) before their product, which
// sizes the pile loops, overflows.
TEST_F(PruebaArchivosCimentacionPilas, PilotesFueraDeRangoDetienen) {
  for (const std::string linea : {"65536 65536", "2 101", "-1 3"}) {
    SCOPED_TRACE(linea);
    cambia_datos_pilas("2 3                      NPY NPZ", linea);
    EXPECT_THROW(Creaf_f_PilotCim(), ErrorRango);
  }
  cambia_datos_pilas("2 3                      NPY NPZ", "100 100");
  Creaf_f_PilotCim();
}

}  // namespace

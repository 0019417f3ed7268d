// The pier helpers over the fixture project (ayuda_pilas.hpp): shaft positions worked by hand
// for an odd and an even number of shafts, the polygonal section reader, the longitudinal
// reinforcement lines and their scratch file, the bar-numbering file, the element files decoded
// with Python's struct module and the end-of-run clean-up that erases only the pier files.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

class PruebaElementosPilas : public PruebaObraPilas {
 protected:
  // The setting-out with every support square to the deck (azimuths 150 / 50).
  void sin_esviaje() {
    auto l = lineas_re1_pilas();
    for (auto& x : l) {
      const auto p = x.find("140.0000");
      if (p != std::string::npos) x.replace(p, 8, "150.0000");
      const auto q = x.find("160.0000");
      if (q != std::string::npos) x.replace(q, 8, "150.0000");
    }
    escribe_lineas_pilas("obra.RE1", l);
  }
  // The output lines of a Python program.
  std::vector<std::string> python_elementos(const std::string& programa) {
    std::ofstream(host("programa.py")) << programa;
    return salida_python_pilas(host("programa.py"), {});
  }
};

TEST_F(PruebaElementosPilas, LosFustesQuedanSimetricosRespectoAlEje) {
  // Support 1 ends in type 1 (3 shafts 5.00 apart), support 2 in type 4 (2 shafts 4.00 apart).
  cambia_datos_pilas("8.00 2", "8.00 1");
  sin_esviaje();
  Creaf_f_sf(2);
  Creaf_f_Gsf();
  struct Caso {
    int apoyo, fustes;
    std::vector<double> posiciones;  // shafts 0 (none), 1, 2 ...
  };
  const Caso casos[] = {
      {1, 3, {0.0, 0.0, 5.0, -5.0, 10.0, -10.0}},
      {1, 1, {0.0, 0.0}},
      {2, 4, {0.0, -2.0, 2.0, -6.0, 6.0}},
      {2, 2, {0.0, -2.0, 2.0}},
  };
  for (const auto& c : casos)
    for (int i = 0; i < static_cast<int>(c.posiciones.size()); ++i)
      EXPECT_DOUBLE_EQ(calcula_posicion_fuste(c.apoyo, i, c.fustes), c.posiciones[i])
          << "apoyo " << c.apoyo << " fustes " << c.fustes << " fuste " << i;
}

TEST_F(PruebaElementosPilas, ElEsviajeAlargaLaSeparacionSegunElPrograma) {
  // Support 2 has a skew of -10 grads: kept by the geometry program, zero in the other.
  Creaf_f_sf(2);
  Creaf_f_Gsf();
  const double d = 4.0 / std::cos(-10.0 * std::numbers::pi / 200.0);
  EXPECT_NEAR(calcula_posicion_fuste(2, 2, 2), d / 2.0, 1e-12);
  usa_programa_pilas(ProgramaPilas::Armadura);
  EXPECT_NEAR(calcula_posicion_fuste(2, 2, 2), 2.0, 1e-12);
}

TEST_F(PruebaElementosPilas, ElContornoPoligonalSeLeeDelArchivoDeSeccion) {
  Creaf_f_Gsf();
  PuntosContornoPilas p;
  p[1].visible = 7;
  ASSERT_EQ(contorno_poligonal_seccion(4, p), 6);  // PILA_B
  const double b[6][2] = {{-1.5, -0.6}, {1.5, -0.6}, {1.8, 0.0}, {1.5, 0.6}, {-1.5, 0.6}, {-1.8, 0.0}};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_DOUBLE_EQ(p[k].x, b[k - 1][0]) << k;
    EXPECT_DOUBLE_EQ(p[k].y, b[k - 1][1]) << k;
    EXPECT_EQ(p[k].z, 0.0);
  }
  EXPECT_EQ(p[1].visible, 7);  // flags untouched

  // A missing section file: its warning, no points.
  std::filesystem::remove(host("secciones/PILA_A.sec"));
  EXPECT_EQ(contorno_poligonal_seccion(3, p), 0);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"Archivo NO encontrado :PILA_A.sec"});
}

TEST_F(PruebaElementosPilas, LaArmaduraLongitudinalDaSuValorYSuTexto) {
  usa_programa_pilas(ProgramaPilas::Armadura);
  struct Caso {
    int linea, pila;
    double valor;
    const char* texto;
  };
  const Caso casos[] = {{1, 1, 12.5, "\u00ED25"}, {2, 1, 8.0, "\u00ED16"}, {1, 2, 9.25, "\u00ED20"}};
  for (const auto& c : casos) {
    memo_pilas.clear();
    EXPECT_DOUBLE_EQ(lee_valor_armadura_longitudinal_pilas(c.linea, c.pila), c.valor);
    EXPECT_TRUE(memo_tiene_pilas("Creado chapuza.txt"));
    std::string texto;
    lee_texto_armadura_longitudinal_pilas(c.linea, c.pila, texto);
    EXPECT_EQ(texto, c.texto);
  }
  EXPECT_FALSE(std::filesystem::exists(host("chapuza.txt")));

  // The value is the first number within ten characters after the blank that follows the sign.
  cambia_datos_pilas("\u00ED16 8.00 interior", "2 barras \u00ED16 0.375 resto");
  EXPECT_DOUBLE_EQ(lee_valor_armadura_longitudinal_pilas(2, 1), 0.375);
}

TEST_F(PruebaElementosPilas, ElArchivoDeNumeracionSeCreaAmpliaYLee) {
  ArchivoAuxiliarDespiece = "Nrodespi77.txt";
  TArchivoTexto f;
  EXPECT_FALSE(abre_archivo_nro_despiece(f));
  EXPECT_TRUE(memo_tiene_pilas("Demasiados archivos abiertos"));

  crea_archivo_nro_despiece(f);
  EXPECT_TRUE(memo_tiene_pilas("Se ha creado " + ruta_pantalla(CarpetaProyecto + "\\Nrodespi77.txt")));
  f.escribe_linea("**F1");
  cierra_archivo_nro_despiece(f);
  anade_archivo_nro_despiece(f);
  f.escribe_linea("12");
  cierra_archivo_nro_despiece(f);
  ASSERT_TRUE(abre_archivo_nro_despiece(f));
  EXPECT_EQ(f.lee_linea(), "**F1");
  EXPECT_EQ(f.lee_linea(), "12");
  cierra_archivo_nro_despiece(f);
}

TEST_F(PruebaElementosPilas, ElArchivoDeElementosGuardaLaTablaConLasDosPrimerasCifras) {
  Reg_PilaDibujo t;
  t.num_fustes = 2;
  t.fustes[1] = 11;
  t.fustes[20] = 30;
  t.num_apoyos = 1;
  t.plintos[1] = 41;
  t.apoyos[10] = 60;
  t.zapata = 61;
  t.num_pilotes = 5;
  t.pilotes[5] = 67;
  Crear_File_pila(123, t, "Front");
  ASSERT_TRUE(std::filesystem::exists(host("Front12.TMP")));
  EXPECT_EQ(python_elementos("import struct\n"
                             "d = open('" + host("Front12.TMP").string() + "', 'rb').read()\n"
                             "v = struct.unpack('<49i', d)\n"
                             "print(len(d), v[0], v[1], v[20], v[21], v[22], v[41], v[42], v[43], v[48])\n"),
            std::vector<std::string>{"196 2 11 30 1 41 60 61 5 67"});
  EXPECT_TRUE(memo_tiene_pilas("Procedimiento: Crear_File_pila"));
}

TEST_F(PruebaElementosPilas, LaLimpiezaBorraSoloLosArchivosDeLasPilas) {
  const std::vector<std::string> propios = {
      "SF.TMP",   "GSF.TMP",     "Zpilas.TMP",  "ZCIM.TMP",     "NEOP.TMP",     "GEOMSEC.TMP",
      "SZ.TMP",   "GSZ.TMP",     "PILOTCIM.TMP", "TERRENO.TMP", "DIBPIL.TMP",   "GSC.TMP",
      "tramopil.tmp", "DESCERCO.TMP", "CERPILOT.TMP", "Plant1.TMP", "Front12.TMP", "Later3.tmp",
      "Pila2.TMP"};
  const std::vector<std::string> ajenos = {"keep.tmp", "Med1.tmp", "Front123.TMP", "Nrodespi5.txt",
                                           "obra"};
  for (const auto& n : propios) escribe_bytes(n, "x");
  for (const auto& n : ajenos)
    if (!std::filesystem::exists(host(n))) escribe_bytes(n, "x");
  borra_temporales_pilas();
  for (const auto& n : propios) EXPECT_FALSE(std::filesystem::exists(host(n))) << n;
  for (const auto& n : ajenos) EXPECT_TRUE(std::filesystem::exists(host(n))) << n;
}

}  // namespace

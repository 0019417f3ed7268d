/*
 * Checks the Vasmo helpers for text files, status messages, bar activity, rounding and angles,
 * looking at the notices and the pending I/O code they leave as well as at their results. The
 * tests built on the fixture write small files, call a helper and compare what it returns or
 * writes, and the shared model is reset around them. The numeric tests need neither files nor
 * model and use plain TEST.
 */
#include <numbers>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {


// The model lives in globals, so it is reset both before and after a test: the entry of Barras set
// in one test must not reach the next. Teardown runs in the reverse order of setup, with the base
// class last.
class UtilidadesVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
  }
  void TearDown() override {
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
  // Opens `nombre` (already written) for reading.
  void abre(TArchivoTexto& f, const std::string& nombre) {
    f.asigna(nombre);
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with f
    // closed.
    ASSERT_TRUE(f.abre_lectura());
  }
};

// A status sink that records what it was given.
class EstadoRegistrado : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

TEST_F(UtilidadesVasmo, AperturaYCreacionFallidasSeAvisanYSigue) {
  TArchivoTexto f;
  fija_error_es(106);  // a pending error is cleared silently, not reported
  abre_lectura_vasmo(f, "falta.vmr");
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(ultimo_aviso(), "Error 2 (no existe el fichero) en la apertura del archivo falta.vmr");
  // One notice after a pending 106 and a failed open: the earlier code left no notice of its own,
  // and the failed open leaves no code behind.
  EXPECT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(error_es_pendiente(), 0);

  crea_archivo_vasmo(f, "no_hay\\salida.txt");
  EXPECT_FALSE(f.abierto());
  // Named on screen in the host's form.
  EXPECT_EQ(ultimo_aviso(),
            "Error 3 (no existe la carpeta) en la creación del archivo no_hay/salida.txt");

  crea_archivo_vasmo(f, "bien.txt");
  EXPECT_TRUE(f.abierto());
  f.cierra();
  abre_lectura_vasmo(f, "bien.txt");
  EXPECT_TRUE(f.abierto());
  // Still two, so a successful creation and a successful opening add no notice.
  EXPECT_EQ(avisos().avisos.size(), 2u);

  EXPECT_EQ(existe_archivo_vasmo("bien.txt"), 1);
  EXPECT_EQ(existe_archivo_vasmo("falta.vmr"), 0);
  EXPECT_TRUE(existe_archivo_comun_vasmo("bien.txt"));
  EXPECT_FALSE(existe_archivo_comun_vasmo("falta.vmr"));
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_TRUE(f.abierto());  // the existence tests leave the caller's files alone
  EXPECT_EQ(avisos().avisos.size(), 2u);
}

TEST_F(UtilidadesVasmo, BuscaCabeceraExactaSinRebobinar) {
  // The first line differs from the key by one leading blank. Reading "1 2" afterwards proves that
  // the match was made on the second line, since a match on the first would leave "**TIEMPO" as
  // the next line.
  escribe_bytes("d.vmr", " **TIEMPO\r\n**TIEMPO\r\n1 2\r\n*HORMIGON\r\n");
  TArchivoTexto f;
  abre(f, "d.vmr");
  busca_cabecera_vasmo(f, "**TIEMPO");
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(f.lee_linea(), "1 2");  // the leading-blank line was passed over

  abre(f, "d.vmr");
  busca_cabecera_vasmo(f, "*HORMIGON");
  busca_cabecera_vasmo(f, "**TIEMPO");  // behind the current position: not found
  EXPECT_EQ(ultimo_aviso(), "Cabecera **TIEMPO no encontrada.");
  EXPECT_TRUE(f.fin_archivo());
}

TEST_F(UtilidadesVasmo, CabeceraVasmoEnUltimaLineaDaCero) {
  escribe_bytes("d.vmr", "**A\r\n1\r\n**B\r\n");
  struct Caso {
    std::string clave;
    int encontrado;
    std::string siguiente;
  };
  // **B is present but nothing follows it, so it gives 0 just like the absent **C. Unlike
  // busca_cabecera_vasmo, a failed search here raises no notice.
  for (const Caso& c :
       {Caso{"**A", 1, "1"}, Caso{"**B", 0, ""}, Caso{"**C", 0, ""}, Caso{"", 1, "**A"}}) {
    TArchivoTexto f;
    abre(f, "d.vmr");
    // Starting from -1, which is neither result, shows that the routine sets the value itself.
    int encontrado = -1;
    cabecera_vasmo(c.clave, f, encontrado);
    EXPECT_EQ(encontrado, c.encontrado) << c.clave;
    EXPECT_EQ(f.lee_linea(), c.siguiente) << c.clave;
  }
  EXPECT_TRUE(avisos().avisos.empty());

  TArchivoTexto f;
  abre(f, "d.vmr");
  // A code pending on entry is reported but does not stop the search: **A is still found.
  fija_error_es(100);
  int encontrado = -1;
  cabecera_vasmo("**A", f, encontrado);
  EXPECT_EQ(ultimo_aviso(), "Error de I/O100 antes de entrar en la subrutina 'cabecera'");
  EXPECT_EQ(encontrado, 1);
}

TEST_F(UtilidadesVasmo, BannerYGuiones) {
  TArchivoTexto f;
  f.asigna("r.txt");
  ASSERT_TRUE(f.crea());
  escribe_banner_vasmo(f, "C:\\obras\\puente");
  escribe_guiones_vasmo(f, 5);
  f.cierra();
  const std::string bytes = lee_bytes("r.txt");
  const auto lineas = lineas_host(host("r.txt"));
  // Seven banner lines, three of them empty, plus the line of dashes.
  ASSERT_EQ(lineas.size(), 8u);
  EXPECT_EQ(cp1252_a_utf8(lineas[0]),
            "Programa VASMO - Cálculo de estructuras evolutivas. Versión 2.02 150404.");
  EXPECT_EQ(lineas[1], "");
  EXPECT_FALSE(lineas[2].empty());
  EXPECT_FALSE(lineas[3].empty());
  EXPECT_EQ(lineas[4], "");
  EXPECT_EQ(lineas[5], "Obra: C:\\obras\\puente");
  EXPECT_EQ(lineas[6], "");
  EXPECT_EQ(lineas[7], "-----");
  // Five dashes, CR and LF make the 7 bytes compared, so the file ends right after the dashes'
  // line.
  EXPECT_EQ(bytes.substr(bytes.size() - 7), "-----\r\n");
  EXPECT_NE(bytes.find("C\xE1lculo"), std::string::npos);  // Windows-1252 on disk
}

TEST_F(UtilidadesVasmo, MensajeDeEstado) {
  EstadoRegistrado barra;
  escribe_mensaje_estado_vasmo("Fisuración:  Numsec=3", &barra);
  EXPECT_EQ(barra.textos, std::vector<std::string>{"Fisuración:  Numsec=3"});
  escribe_mensaje_estado_vasmo("sin ventana");  // no main window installed: nothing to do
  instala_salida_estado_principal(&barra);
  escribe_mensaje_estado_vasmo("principal");
  // barra is a local object: the installed pointer is withdrawn before it is destroyed, or a later
  // message would go through a dangling pointer.
  instala_salida_estado_principal(nullptr);
  EXPECT_EQ(barra.textos.back(), "principal");
}

TEST_F(UtilidadesVasmo, BarraActivaEstrictamenteEntreSusTiempos) {
  Barras[7].t_ini = 10.0;
  Barras[7].t_fin = 100.0;
  EXPECT_FALSE(esta_barra_activa(7, 10.0));
  EXPECT_TRUE(esta_barra_activa(7, 10.5));
  EXPECT_TRUE(esta_barra_activa(7, 99.0));
  EXPECT_FALSE(esta_barra_activa(7, 100.0));
  // 600 is the last valid bar number and is answered normally, while its neighbour 601 and 0
  // throw.
  EXPECT_FALSE(esta_barra_activa(600, 1.0));
  EXPECT_THROW(esta_barra_activa(0, 1.0), ErrorRango);
  EXPECT_THROW(esta_barra_activa(601, 1.0), ErrorRango);
}

TEST(NumerosVasmo, RedondeoPotenciaYExtremos) {
  EXPECT_EQ(redondea_por_exceso(2.0), 2);
  EXPECT_EQ(redondea_por_exceso(2.1), 3);
  EXPECT_EQ(redondea_por_exceso(-1.5), -1);
  // The largest 32-bit integer is still accepted; 2147483647.5 would round up to 2147483648 and
  // must throw instead of overflowing.
  EXPECT_EQ(redondea_por_exceso(2147483647.0), 2147483647);
  EXPECT_THROW(redondea_por_exceso(2147483647.5), ErrorRango);
  EXPECT_THROW(redondea_por_exceso(-3e9), ErrorRango);
  EXPECT_THROW(redondea_por_exceso(std::nan("")), ErrorRango);

  EXPECT_NEAR(potencia_absoluta(-8.0, 1.0 / 3.0), 2.0, 1e-12);
  // A base this close to 0 counts as 0: the true root would be about 7.1e-6. The same rule gives 0
  // for a zero base with a negative exponent, where std::pow would give infinity.
  EXPECT_EQ(potencia_absoluta(-5e-11, 0.5), 0.0);
  EXPECT_EQ(potencia_absoluta(0.0, -1.0), 0.0);

  EXPECT_EQ(maximo_real_vasmo(1.0, 2.0), 2.0);
  EXPECT_EQ(minimo_real_vasmo(1.0, 2.0), 1.0);
  EXPECT_TRUE(std::signbit(maximo_real_vasmo(0.0, -0.0)));  // y when equal
  EXPECT_TRUE(std::signbit(minimo_real_vasmo(0.0, -0.0)));
}

TEST(NumerosVasmo, AnguloDeSegmentoPorCuadrantes) {
  struct Caso {
    double x2, y2, angulo;
  };
  // To the left of the start point the angle goes on past pi: (-1, -1) gives 5*pi/4, where
  // std::atan2 would give -3*pi/4.
  for (const Caso& c : {Caso{1, 1, std::numbers::pi / 4}, Caso{-1, 0, std::numbers::pi}, Caso{1, -1, -std::numbers::pi / 4},
                        Caso{-1, -1, 5 * std::numbers::pi / 4}, Caso{-1, 1, 3 * std::numbers::pi / 4}}) {
    EXPECT_NEAR(calcula_angulo_segmento(0, 0, c.x2, c.y2), c.angulo, 1e-14) << c.x2 << " " << c.y2;
  }
  EXPECT_NEAR(calcula_angulo_segmento(2, 3, 4, 5), std::numbers::pi / 4, 1e-14);
}

}  // namespace

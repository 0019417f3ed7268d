// The gathering of messages that repeat for alike elements (AvisosAgrupados), on the recording
// service: one, two and many messages of a kind, several kinds, the order against the other
// messages of the run, nested gatherings, and a run that ends by an exception.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"

namespace {

constexpr const char* kSeccion = "No se encuentra la sección ";
constexpr const char* kApoyo = "El nudo del apoyo no existe";

class PruebaAvisosAgrupados : public ::testing::Test {
 protected:
  void SetUp() override {
    instala_servicio_avisos(nullptr);
    avisos_registrados().limpia();
  }
  void TearDown() override { avisos_registrados().limpia(); }
  static const std::vector<Aviso>& vistos() { return avisos_registrados().avisos; }
  static void seccion(const std::string& nombre) {
    muestra_mensaje_agrupado(kSeccion, kSeccion + nombre);
  }
};

TEST_F(PruebaAvisosAgrupados, UnaCajaPorClaseConElPrimerTextoYLaCuentaDeLosDemas) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> secciones;
    std::vector<Aviso> esperados;
  };
  const Caso casos[] = {
      {"ninguno", {}, {}},
      {"uno", {"S1"}, {{TipoAviso::Mensaje, "No se encuentra la sección S1"}}},
      {"dos", {"S1", "S2"}, {{TipoAviso::Mensaje, "No se encuentra la sección S1 (y 1 más)"}}},
      {"repetido", {"S1", "S1", "S1"},
       {{TipoAviso::Mensaje, "No se encuentra la sección S1 (y 2 más)"}}},
  };
  for (const Caso& c : casos) {
    avisos_registrados().limpia();
    {
      AvisosAgrupados grupo;
      for (const auto& s : c.secciones) seccion(s);
      EXPECT_TRUE(vistos().empty()) << c.nombre;  // nothing shown while the run goes on
    }
    EXPECT_EQ(vistos(), c.esperados) << c.nombre;
  }
  // Many: 31 alike elements, two names.
  avisos_registrados().limpia();
  {
    AvisosAgrupados grupo;
    for (int i = 0; i < 31; ++i) seccion(i % 4 < 2 ? "LE-Sec1V" : "LE-SecBase");
  }
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"No se encuentra la sección LE-Sec1V (y 30 más)"});
}

// Kinds keep the order they were first met and the dialog of their first message; a plain
// message of the run shows what was gathered before it, so that it stays the last one said.
TEST_F(PruebaAvisosAgrupados, VariasClasesYOrdenFrenteALosDemasMensajes) {
  {
    AvisosAgrupados grupo;
    seccion("A");
    muestra_error_ok_agrupado(kApoyo, "El nudo 7 del apoyo no existe");
    seccion("B");
    muestra_error_ok_agrupado(kApoyo, "El nudo 9 del apoyo no existe");
    muestra_mensaje("Se interrumpe la ejecución");
    seccion("C");
    grupo.muestra();
    EXPECT_EQ(vistos().size(), 4u);
    seccion("D");
  }
  EXPECT_EQ(vistos(), (std::vector<Aviso>{
                          {TipoAviso::Mensaje, "No se encuentra la sección A (y 1 más)"},
                          {TipoAviso::ErrorOk, "El nudo 7 del apoyo no existe (y 1 más)"},
                          {TipoAviso::Mensaje, "Se interrumpe la ejecución"},
                          {TipoAviso::Mensaje, "No se encuentra la sección C"},
                          {TipoAviso::Mensaje, "No se encuentra la sección D"},
                      }));
}

// Without a gathering every message is a box of its own; inside a run's gathering, a reader's
// own gathering hands its messages to the run's, which shows them once at its end.
TEST_F(PruebaAvisosAgrupados, SinAgrupacionCadaMensajeYAnidadasLaExteriorDecide) {
  seccion("A");
  seccion("B");
  EXPECT_EQ(avisos_registrados().textos(),
            (std::vector<std::string>{"No se encuentra la sección A",
                                      "No se encuentra la sección B"}));
  avisos_registrados().limpia();
  {
    AvisosAgrupados ejecucion;
    for (int lectura = 0; lectura < 2; ++lectura) {
      AvisosAgrupados lector;
      seccion("A");
      seccion("B");
    }
    EXPECT_TRUE(vistos().empty());
  }
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"No se encuentra la sección A (y 3 más)"});
  // The service in force is the recording one again.
  EXPECT_EQ(&servicio_avisos(), &avisos_registrados());
}

// A run that ends by an exception still shows what it gathered, before the stop is handled; the
// reason of a stop told by a message comes after the gathered box and stays the last one said.
TEST_F(PruebaAvisosAgrupados, UnaExcepcionNoPierdeLoAgrupado) {
  EXPECT_THROW(
      {
        AvisosAgrupados grupo;
        seccion("A");
        seccion("B");
        throw std::runtime_error("fallo");
      },
      std::runtime_error);
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{"No se encuentra la sección A (y 1 más)"});

  avisos_registrados().limpia();
  std::string ultimo;
  try {
    UltimoAviso aviso;
    try {
      AvisosAgrupados grupo;
      seccion("A");
      seccion("B");
      detiene_con_mensaje("La barra 1 no tiene sección. Se abandona el cálculo");
    } catch (const Detencion&) {
      ultimo = aviso.ultimo;
    }
  } catch (...) {
    FAIL();
  }
  EXPECT_EQ(ultimo, "La barra 1 no tiene sección. Se abandona el cálculo");
  EXPECT_EQ(avisos_registrados().textos(),
            (std::vector<std::string>{"No se encuentra la sección A (y 1 más)",
                                      "La barra 1 no tiene sección. Se abandona el cálculo"}));
}

}  // namespace

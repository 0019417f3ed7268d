// The pier script writers of both pier programs: the frame (its PROMPT naming the job in the
// host's form) and each line kind byte for byte
// (Windows-1252, CR LF) with the run's default attributes, the geometry program's "í" texts and
// leader, the ties of each program, the dimension tick, the drawn lengths of texts, a script that
// cannot be created, and scripts of both programs translated to DXF files that ezdxf audits clean.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDatosCdlPilas = "C:\\PUENTES\\VIADUCTO.DAT";

class CdlPilas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("OBRA");
    ArchivoDatos = kDatosCdlPilas;
  }

  static Reg_AtribDXF por_defecto() {
    Reg_AtribDXF a;
    a.Capa = "NOTAS";
    inicializa_atributos_pilas(a);
    return a;
  }

  // Writes the script BaseObra + `nombre` + ".cdl" (BaseObra is the folder's "OBRA") through
  // `dibuja`; gives its bytes.
  template <class Dibujo>
  std::string guion(const std::string& nombre, Dibujo dibuja) {
    TArchivoTexto f;
    abre_archivo_cdl_pilas(BaseObra + nombre, f);
    dibuja(f);
    cierra_archivo_cdl_pilas(f);
    return lee_bytes("OBRA" + nombre + ".cdl");
  }
};

TEST_F(CdlPilas, CadaProgramaEscribeSuGuionByteAByte) {
  struct Caso {
    ProgramaPilas programa;
    const char* nombre;
    std::string prompt;
    std::string texto_i;  // the line of a text holding "í"
  };
  const std::vector<Caso> casos = {
      {ProgramaPilas::Geometria, "P1", "PROMPT \"Obra: /PUENTES/VIADUCTO.DAT\"",
       "TEXT 0.0000,1.0000,`4\xD8" "12 a 0.20`,0.0000,0.1800,1.0000,0,1,1,0,0,0,1"},
      {ProgramaPilas::Armadura, "A1", "PROMPT \"Obra: " + host("OBRA").string() + "\"",
       "TEXT 0.0000,1.0000,\"4\xED" "12 a 0.20\",0.0000,0.1800,1.0000,0,1,1,-3,0,0,1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ProgramaPilasActivo programa(c.programa);
    Reg_AtribDXF a = por_defecto();
    EXPECT_EQ(a.Capa, "NOTAS");
    const std::string bytes = guion(c.nombre, [&](TArchivoTexto& f) {
      escribe_linea_cdl_pilas(f, a, 0, 0, 0, 1.5, 0, 0);
      escribe_texto_cdl_pilas(f, "P-1", a, 2, 3);
      escribe_texto_cdl_pilas(f, "4\u00ED12 a 0.20", a, 0, 1);
      EXPECT_EQ(a.Entero9, -3);
      escribe_texto_cdl_pilas(f, "A \"B\", C", a, -0.5, -12.5);
      a.Radio = 0.5;
      escribe_circulo_cdl_pilas(f, a, 1, -0.5, 0);
      escribe_punto_cdl_pilas(f, a, -0.5, 2, 0.25);
    });
    EXPECT_EQ(bytes,
              c.prompt + "\r\n"
              "VIEW 1,1,0,0,0,1,0,0,0,1\r\n"
              "LINE 0.0000,0.0000,0.0000,1.5000,0.0000,0.0000,1,1,1,0,0,1,0\r\n"
              "TEXT 2.0000,3.0000,\"P-1\",0.0000,0.1800,1.0000,0,1,1,-3,0,0,1\r\n" +
              c.texto_i + "\r\n"
              "TEXT -0.5000,-12.5000,\"A ''B'', C\",0.0000,0.1800,1.0000,0,1,1,-3,0,0,1\r\n"
              "CIRCLE 1.0000,-0.5000,0.0000,0.5000,0,1,1,1,0,0,1,0\r\n"
              "POINT -0.5000,2.0000,0.2500,1,1,0,0,1\r\n"
              "AUTO\r\n"
              "REDRAW\r\n");
    EXPECT_EQ(a.Entero9, -3);
    EXPECT_EQ(a.FactorAncho, 1.0);
  }
}

TEST_F(CdlPilas, LosEmpatesSiguenAlPrograma) {
  // 0.03125 and -1.78125 are exact in binary: true ties at the fifth decimal.
  const auto linea = [&](ProgramaPilas programa) {
    ProgramaPilasActivo activo(programa);
    Reg_AtribDXF a = por_defecto();
    a.Radio = 0.03125;
    return guion("E", [&](TArchivoTexto& f) {
      escribe_linea_cdl_pilas(f, a, 0.03125, -1.78125, 0, 0, 0, 0);
      escribe_circulo_cdl_pilas(f, a, 0, 0, 0);
      escribe_texto_cdl_pilas(f, "T", a, 0.03125, 0);
    });
  };
  const std::string geometria = linea(ProgramaPilas::Geometria);
  EXPECT_NE(geometria.find("LINE 0.0313,-1.7813,"), std::string::npos) << geometria;
  EXPECT_NE(geometria.find("CIRCLE 0.0000,0.0000,0.0000,0.0313,"), std::string::npos);
  EXPECT_NE(geometria.find("TEXT 0.0313,"), std::string::npos);
  const std::string armadura = linea(ProgramaPilas::Armadura);
  EXPECT_NE(armadura.find("LINE 0.0312,-1.7812,"), std::string::npos) << armadura;
  EXPECT_NE(armadura.find("CIRCLE 0.0000,0.0000,0.0000,0.0312,"), std::string::npos);
  EXPECT_NE(armadura.find("TEXT 0.0312,"), std::string::npos);
}

TEST_F(CdlPilas, LaDirectrizLlevaSusValoresComoLosTieneElRegistro) {
  Reg_AtribDXF a = por_defecto();
  const std::string bytes = guion("P1", [&](TArchivoTexto& f) {
    escribe_directriz_cdl_geopil(f, a, 1, 1, 2, 2.5);
    a.Directriz1 = 0.5, a.Directriz2 = 1;
    escribe_directriz_cdl_geopil(f, a, 1, 1, 2, 2.5);
  });
  EXPECT_NE(bytes.find("LEADER 1.0000,1.0000,2.0000,2.5000,0.0000,0.0000,0,1,1,1,,0,0,1\r\n"
                       "LEADER 1.0000,1.0000,2.0000,2.5000,0.5000,1.0000,0,1,1,1,,0,0,1\r\n"),
            std::string::npos)
      << bytes;
  EXPECT_EQ(a.Directriz1, 0.5);
}

TEST_F(CdlPilas, LaMarcaDeCotaSegunLaEscala) {
  struct Caso {
    int escala;
    double angulo;
    std::string trazo, barra;  // the coordinates of its two lines
  };
  const std::vector<Caso> casos = {
      {1, 0, "10.3000,5.0000,0.0000,9.7000,5.0000,0.0000",
       "10.0424,5.0424,0.0000,9.9576,4.9576,0.0000"},
      {2, 0, "10.1500,5.0000,0.0000,9.8500,5.0000,0.0000",
       "10.0212,5.0212,0.0000,9.9788,4.9788,0.0000"},
      {3, 0, "10.0750,5.0000,0.0000,9.9250,5.0000,0.0000",
       "10.0212,5.0212,0.0000,9.9788,4.9788,0.0000"},
      {4, 0, "10.3000,5.0000,0.0000,9.7000,5.0000,0.0000",
       "10.0424,5.0424,0.0000,9.9576,4.9576,0.0000"},
      // Along y: the slash stays at 45 degrees (|pi/4 - a|).
      {1, std::numbers::pi / 2, "10.0000,5.3000,0.0000,10.0000,4.7000,0.0000",
       "10.0424,5.0424,0.0000,9.9576,4.9576,0.0000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escala);
    Reg_AtribDXF a = por_defecto();
    a.Entero2 = a.Entero7 = 3;
    const std::string bytes = guion("P1", [&](TArchivoTexto& f) {
      dibuja_marca_cota_geopil(f, a, 10, 5, c.angulo, c.escala);
    });
    EXPECT_NE(bytes.find("\r\nLINE " + c.trazo + ",1,1,1,0,0,1,0\r\nLINE " + c.barra +
                         ",5,1,1,0,0,5,0\r\nAUTO"),
              std::string::npos)
        << bytes;
    EXPECT_EQ(a.Entero2, 5);
    EXPECT_EQ(a.Entero7, 5);
  }
}

TEST_F(CdlPilas, LongitudDibujadaDeLosTextos) {
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    ProgramaPilasActivo activo(programa);
    Reg_AtribDXF a = por_defecto();
    EXPECT_DOUBLE_EQ(ancho_texto_pilas(a, "P-1"), 0.54);
    EXPECT_EQ(ancho_texto_pilas(a, ""), 0.0);
    EXPECT_DOUBLE_EQ(ancho_texto_pilas(a, "\u00D8" "12"), 0.54);  // characters, not bytes
    EXPECT_DOUBLE_EQ(longitud_texto_entero(a, 125), 0.54);
    EXPECT_DOUBLE_EQ(longitud_texto_entero(a, -7), 0.36);
    EXPECT_DOUBLE_EQ(longitud_texto_real(a, 2, 12.5), 0.9);  // "12.50"
    a.FactorAncho = 0.5;
    EXPECT_DOUBLE_EQ(longitud_texto_real(a, 0, -3.25), 0.18);  // "-3"
  }
}

TEST_F(CdlPilas, UnGuionQueNoSePuedeCrearTerminaLaEjecucion) {
  TArchivoTexto f;
  try {
    abre_archivo_cdl_pilas(sistema("no_existe\\OBRAP1"), f);
    ADD_FAILURE() << "no error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 3);
    EXPECT_NE(std::string(e.what()).find(ruta_pantalla(sistema("no_existe\\OBRAP1.cdl"))),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(f.abierto());
  EXPECT_FALSE(std::filesystem::exists(host("no_existe")));
}

// Texts taken from the project, a pier's name and the job's file, with a quote and a backslash:
// each is written as its field can hold it (a double quote as two apostrophes, the backslash as
// it is), so that every line keeps its fields and the DXF shows the whole name.
TEST_F(CdlPilas, UnNombreConComillasYBarraInvertidaNoRompeElGuion) {
  const std::string nombre = R"(P-1 "NORTE" \ EJE 2)";
  const std::string escrito = R"(P-1 ''NORTE'' \ EJE 2)";
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    ProgramaPilasActivo activo(programa);
    const bool geometria = programa == ProgramaPilas::Geometria;
    SCOPED_TRACE(geometria ? "geometria" : "armadura");
    // The PROMPT line names ArchivoDatos (geometry) or BaseObra (reinforcement), as the user
    // reads the path on this host.
    ArchivoDatos = R"(C:\PUENTES\VIADUCTO "B".DAT)";
    BaseObra = sistema("OBRA \"B\"");
    Reg_AtribDXF a = por_defecto();
    TArchivoTexto f;
    abre_archivo_cdl_pilas(BaseObra + "P1", f);
    escribe_texto_cdl_pilas(f, nombre, a, 0, 0);
    escribe_texto_cdl_pilas(f, "4\u00ED12 " + nombre, a, 0, 1);
    escribe_texto_cdl_pilas(f, "P-2\"", a, 0, 2);
    cierra_archivo_cdl_pilas(f);
    const auto lineas = lineas_host(host("OBRA \"B\"P1.cdl"));
    ASSERT_EQ(lineas.size(), 7u);
    EXPECT_EQ(lineas[0], geometria ? R"(PROMPT "Obra: /PUENTES/VIADUCTO ''B''.DAT")"
                                   : "PROMPT \"Obra: " + host("OBRA ''B''").string() + "\"");
    EXPECT_EQ(lineas[2],
              "TEXT 0.0000,0.0000,\"" + escrito + "\",0.0000,0.1800,1.0000,0,1,1,-3,0,0,1");

    const auto r = traduce_archivos_cdl({BaseObra + "P1.cdl"},
                                        ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].Estado, 0) << r[0].Texto;
    // The geometry program writes a text holding í with its sign as Ø.
    const std::string signo = geometria ? "\u00D8" : "\u00ED";
    EXPECT_EQ(textos_dxf_cdl(host("OBRA \"B\"P1.dxf")),
              (std::vector<std::string>{escrito, "4" + signo + "12 " + escrito, "P-2''"}));
    const AuditoriaDxf d = audita_dxf(host("OBRA \"B\"P1.dxf"));
    if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(d.limpio()) << d.informe;
    EXPECT_EQ(d.cuenta("TEXT"), 3);
  }
}

TEST_F(CdlPilas, LosGuionesDeAmbosProgramasSeTraducenAUnDxfLimpio) {
  for (ProgramaPilas programa : {ProgramaPilas::Geometria, ProgramaPilas::Armadura}) {
    ProgramaPilasActivo activo(programa);
    const std::string nombre = programa == ProgramaPilas::Geometria ? "P1" : "A1";
    SCOPED_TRACE(nombre);
    Reg_AtribDXF a = por_defecto();
    guion(nombre, [&](TArchivoTexto& f) {
      f.escribe_linea("REM PILA-1");
      escribe_texto_cdl_pilas(f, "PILA 1", a, 0, 0);
      escribe_texto_cdl_pilas(f, "4\u00ED12", a, 0, 1);
      escribe_linea_cdl_pilas(f, a, 0, 0, 0, 5, 5, 0);
      a.Radio = 0.4;
      escribe_circulo_cdl_pilas(f, a, 3, 3, 0);
      escribe_punto_cdl_pilas(f, a, 2, 1, 0);
      escribe_directriz_cdl_geopil(f, a, 1, 1, 2, 3);
      dibuja_marca_cota_geopil(f, a, 4, 4, 0, 1);
    });
    const auto r = traduce_archivos_cdl({sistema("OBRA" + nombre + ".cdl")},
                                        ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
    ASSERT_EQ(r.size(), 1u);
    ASSERT_EQ(r[0].Estado, 0) << r[0].Texto;
    const AuditoriaDxf d = audita_dxf(host("OBRA" + nombre + ".dxf"));
    if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(d.limpio()) << d.informe;
    EXPECT_EQ(d.cuenta("TEXT"), 2);
    EXPECT_EQ(d.cuenta("LINE"), 3);  // the line and the tick's two
    EXPECT_EQ(d.cuenta("CIRCLE"), 1);
    EXPECT_EQ(d.cuenta("POINT"), 1);
    EXPECT_EQ(d.cuenta("LEADER"), 1);
  }
}

}  // namespace

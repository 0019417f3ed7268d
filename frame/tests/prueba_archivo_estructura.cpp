// The structure file: reading a fixture project (sections, moduli, supports, hinges, groups, node
// table, messages; each section file read once and shared by the bars that name it; a read model
// solved as one with all its matrices), writing and reading back, the bad-input paths and the
// generated chain.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "frame/archivo_estructura.hpp"
#include "section/tests/ayuda_torsion.hpp"

namespace {

constexpr double Infinita = RigidezInfinita;
constexpr double ModuloS355 = 210000000.0;

// Properties of the fixture sections (rectangles of S355); j the St Venant torsion constant, by
// the rectangle's closed form (to about 0.5 %).
struct Rectangulo {
  double area, iy, iz, j;
};
const Rectangulo Rect{0.1 * 0.2, 0.1 * 0.008 / 12.0, 0.2 * 0.001 / 12.0,
                      torsion_rectangulo_estimada(0.2, 0.1)};  // 0.1 x 0.2
const Rectangulo Rect2{0.04, 0.2 * 0.008 / 12.0, 0.2 * 0.008 / 12.0,
                       torsion_rectangulo_estimada(0.2, 0.2)};  // 0.2 x 0.2

class ArchivoEstructura : public PruebaConCarpeta {
 protected:
  const ConDepuracion depuracion_;  // the header searches are traced

 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    std::filesystem::copy(std::string(DATOS_PRUEBA) + "/proyecto", host("proyecto"),
                          std::filesystem::copy_options::recursive);
  }
  std::string proyecto() const { return sistema("proyecto") + "\\"; }
  std::string datos(const std::string& nombre) const { return proyecto() + "DATOS\\" + nombre; }

  void lee(const std::string& nombre) { e.LeeEstructura(datos(nombre), proyecto()); }

  // Section files read so far: the section reader logs its header search in the current folder.
  int lecturas_de_secciones() const {
    const std::string log = lee_bytes("QVdc.LOG");
    int n = 0;
    for (auto p = log.find("Buscando cabecera"); p != std::string::npos;
         p = log.find("Buscando cabecera", p + 1))
      ++n;
    return n;
  }

  static void espera_estacion(const TBarra& b, int k, double area, double iy, double iz,
                              double j, double factor) {
    SCOPED_TRACE("estación " + std::to_string(k));
    EXPECT_NEAR(b.Area[k], area * factor, 1e-12);
    EXPECT_NEAR(b.InerciaY[k], iy * factor, 1e-14);
    EXPECT_NEAR(b.InerciaZ[k], iz * factor, 1e-14);
    // The St Venant constant, not the polar second moment (iy + iz, 1.8 times as much for the
    // 0.1 x 0.2 rectangle).
    EXPECT_NEAR(b.InerciaTorsion[k], j * factor, 0.01 * j * factor);
  }

  TEstructura e;
};

// ---------------------------------------------------------------------------------------------
// Reading the fixture

TEST_F(ArchivoEstructura, LeeBarrasSeccionesYModulos) {
  lee("portico.eDAT");
  ASSERT_EQ(e.NumBarras, 4);  // the fifth line names four sections and is refused
  ASSERT_EQ(e.Barras.longitud(), 4);
  EXPECT_EQ(e.Carpeta, proyecto() + "DATOS\\");
  EXPECT_EQ(e.NombreArchivo, "portico.eDAT");

  // Bar 1: one section, fixed base; E from the section's first law, G = E / 2.6.
  const TBarra& b1 = e.Barras[0];
  EXPECT_EQ(b1.Nombre, "1|G2");
  EXPECT_EQ(b1.Grupo, "2");
  EXPECT_DOUBLE_EQ(b1.NudoF.Z, 4.0);
  EXPECT_DOUBLE_EQ(b1.Longitud, 4.0);
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(b1.NudoI.Muelles[j], Infinita);
    EXPECT_EQ(b1.NudoF.Muelles[j], 0.0);
  }
  ASSERT_EQ(b1.NumSecciones, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(b1.Secciones[k].nombre_archivo, "RECT.SEC");
  EXPECT_DOUBLE_EQ(b1.E, ModuloS355);
  EXPECT_DOUBLE_EQ(b1.G, ModuloS355 / 2.6);
  for (int k = 0; k < 3; ++k) espera_estacion(b1, k, Rect.area, Rect.iy, Rect.iz, Rect.j, 1.0);

  // Bar 2: two sections (middle = mean), moduli of the line, hinge and connection spring.
  const TBarra& b2 = e.Barras[1];
  EXPECT_EQ(b2.Grupo, "dintel");
  EXPECT_DOUBLE_EQ(b2.E, 3e7);
  EXPECT_DOUBLE_EQ(b2.G, 1.2e7);
  ASSERT_EQ(b2.NumSecciones, 2);
  EXPECT_EQ(b2.Secciones[1].nombre_archivo, "RECT2.SEC");
  const double r = ModuloS355 / 3e7;
  espera_estacion(b2, 0, Rect.area, Rect.iy, Rect.iz, Rect.j, r);
  espera_estacion(b2, 2, Rect2.area, Rect2.iy, Rect2.iz, Rect2.j, r);
  espera_estacion(b2, 1, (Rect.area + Rect2.area) / 2, (Rect.iy + Rect2.iy) / 2,
                  (Rect.iz + Rect2.iz) / 2, (Rect.j + Rect2.j) / 2, r);
  for (int j = 0; j < 12; ++j) {
    const double esperada = j == 3 ? RigidezArticulacion : j == 4 ? 500.0 : Infinita;
    EXPECT_EQ(b2.RigidezUniones[j], esperada) << "conexión " << j;
  }
  for (int j = 0; j < 6; ++j) EXPECT_EQ(b2.NudoI.Muelles[j], 0.0);
  EXPECT_EQ(b2.NudoF.Muelles[2], Infinita);

  // Bar 3: springs, "x" free, last group part decides, missing section keeps the line's modulus.
  const TBarra& b3 = e.Barras[2];
  EXPECT_EQ(b3.Grupo, "0");
  EXPECT_EQ(b3.NudoI.Muelles[0], 1000.0);
  EXPECT_EQ(b3.NudoI.Muelles[1], 0.0);
  EXPECT_EQ(b3.NudoI.Muelles[2], 1234.5);
  EXPECT_DOUBLE_EQ(b3.E, 2.5e7);
  EXPECT_DOUBLE_EQ(b3.G, 2.5e7 / 2.6);  // "xx" is not a number
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(b3.Area[k], 1.0);
    EXPECT_EQ(b3.InerciaY[k], 1.0);
    EXPECT_EQ(b3.InerciaZ[k], 1.0);
    EXPECT_EQ(b3.InerciaTorsion[k], 1.0);
  }

  // Bar 4: a malformed coordinate reads 0, a malformed section count 1; "L" and "-" are free.
  const TBarra& b4 = e.Barras[3];
  EXPECT_EQ(b4.NudoI.X, 0.0);
  EXPECT_EQ(b4.NudoF.X, -3.0);
  EXPECT_EQ(b4.NumSecciones, 3);
  EXPECT_DOUBLE_EQ(b4.E, ModuloS355);
  EXPECT_FALSE(e.ExtremoBarraApoyado(3, false));
  EXPECT_TRUE(e.ExtremoBarraApoyado(0, true));
  EXPECT_TRUE(e.ExtremoBarraApoyado(2, true));

  // Bars 3 and 4 are in no named group: the default "0" is not listed.
  EXPECT_EQ(e.ListaGrupos, "2|dintel");
}

TEST_F(ArchivoEstructura, MensajesDeSeccionesQueFaltanYBarraRechazada) {
  lee("portico.eDAT");
  const auto textos = avisos().textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0],
            "Error en Lectura de Estructura: la línea 5 nombra 4 secciones y una barra admite 3 "
            "como máximo. La barra no se lee.");
  EXPECT_EQ(textos[1],
            "Error -1 en Lectura de Estructura: Hay Secciones que no existen.\rSe suponen "
            "propiedades Unitarias. Las Secciones no encontradas son:\r"
            "FALTA.SEC|FALTA.SEC|FALTA.SEC|");
  EXPECT_EQ(avisos().avisos[1].tipo, TipoAviso::ErrorOk);
}

// A section whose torsion constant cannot be worked out ends the reading with the solver's
// message, which names the section's file as the user finds it and the cause: here RECT.SEC made a
// 0.1 m x 1 nm plate, far thinner than any mesh of the solver's bounds can follow.
TEST_F(ArchivoEstructura, SeccionSinConstanteDeTorsionSeNombraPorSuArchivo) {
  std::string bytes = lee_bytes("proyecto/SECCIONES/RECT.SEC");
  for (const std::string de : {"-0.05 0.2\r\n", "0.05 0.2\r\n"}) {
    const auto p = bytes.find("\n" + de);
    ASSERT_NE(p, std::string::npos) << de;
    bytes.replace(p + 1 + de.find(' ') + 1, 3, "0.000000001");
  }
  escribe_bytes("proyecto/SECCIONES/RECT.SEC", bytes);
  try {
    lee("portico.eDAT");
    ADD_FAILURE() << "sin error";
  } catch (const ErrorCalculo& error) {
    const std::string texto = error.what();
    EXPECT_TRUE(texto.starts_with(
        "Error en Lectura de Estructura del archivo " + ruta_pantalla(datos("portico.eDAT")) +
        ", barra 1|G2 (línea 1): No se ha podido calcular la constante de torsión de la sección "
        "RECT del archivo " +
        ruta_pantalla(proyecto() + "SECCIONES\\RECT.SEC") + ": "))
        << texto;
    EXPECT_TRUE(texto.ends_with(
        "(detalles muy pequeños frente al tamaño de la sección). La estructura no se lee."))
        << texto;
  }
}

// Sections no bar can take. A "GEN" section is given with z downwards; a 2 m x 2 m square whose
// points run counter-clockwise as drawn with z upwards takes its area away, with no part that adds
// area about it: the section reader refuses its file, naming it and the part. A rectangle whose
// law has a modulus of -210 GPa has a positive area homogenised to that law, but the bars would
// take it scaled by -210 / 200 (a bar of E = 200 GPa): the reading ends naming the structure file,
// the bar and the section's file. Either way the model read before stays whole, with its own
// name, and no incidence file of the refused one is left.
TEST_F(ArchivoEstructura, UnaSeccionQueLasBarrasNoPuedenTomarSeRechazaNombrandoAmbosArchivos) {
  escribe_bytes("proyecto/SECCIONES/Invertida.SEC",
                "GOLT\r\n**SECCION\r\nInvertida\r\nGEN\r\n1 numero de partes\r\nX 0.00\r\n"
                "4 contorno\r\n0 0\r\n2 0\r\n2 2\r\n0 2\r\n0 0\r\nS355\r\n");
  std::string rect = lee_bytes("proyecto/SECCIONES/RECT.SEC");
  rect.replace(rect.find("\nRECT\r"), 6, "\nNegativa\r");
  rect.replace(rect.rfind("S355"), 4, "NEGATIVO");
  escribe_bytes("proyecto/SECCIONES/Negativa.SEC", rect);
  std::string ley = lee_bytes("proyecto/MATERIALES/S355.MAT");
  ley.replace(ley.find("210000000.000"), 13, "-210000000.000");
  escribe_bytes("proyecto/MATERIALES/NEGATIVO.MAT", ley);
  const std::string invertida =
      "La sección Invertida del archivo " +
      ruta_pantalla(proyecto() + "SECCIONES\\Invertida.SEC") +
      " no se puede leer: la parte 1 resta área: sus puntos van en sentido horario, dibujados con "
      "y hacia la derecha y z hacia abajo como los da una sección de tipo \"GEN\"; y no está "
      "entera dentro de una parte que sume área (queda fuera de todas las que suman). Si es "
      "maciza, invierta el orden de sus puntos (en sentido antihorario suma área); si ha de "
      "quitar área, hágala un hueco de tipo H.";
  const std::string modulo_negativo =
      "La sección Negativa del archivo " +
      ruta_pantalla(proyecto() + "SECCIONES\\Negativa.SEC") +
      " tiene un módulo de referencia (el de la ley de su parte 1) de -2.1E8 kN/m2: las barras "
      "toman de ella su área, sus inercias y su constante de torsión, homogeneizadas a ese "
      "módulo, que han de ser números positivos.";
  const struct {
    const char* seccion;
    std::string motivo;
    bool lectura;  // refused by the section reader, which names the section's file alone
  } casos[] = {{"Invertida", invertida, true}, {"Negativa", modulo_negativo, false}};
  lee("portico.eDAT");
  const int barras = e.NumBarras;
  const int nudos = e.NumNudos;
  ASSERT_GT(barras, 0);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.seccion);
    escribe_bytes("proyecto/DATOS/mala.eDAT",
                  "B 0 0 0 0 0 4 1 B B B B B B F F F F F F 1 RECT\r\n"
                  "B 0 0 4 6 0 4 2|G1 F F F F F F F F F F F F 3 RECT " +
                      std::string(c.seccion) + " RECT\r\n");
    if (c.lectura) {
      EXPECT_EQ(detencion([&] { lee("mala.eDAT"); }), c.motivo);
    } else {
      try {
        lee("mala.eDAT");
        ADD_FAILURE() << "sin error";
      } catch (const ErrorCalculo& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Error en Lectura de Estructura del archivo " +
                      ruta_pantalla(datos("mala.eDAT")) + ", barra 2|G1 (línea 2): " + c.motivo +
                      " La estructura no se lee.");
      }
    }
    EXPECT_EQ(e.NombreArchivo, "portico.eDAT");
    EXPECT_EQ(e.NumBarras, barras);
    EXPECT_EQ(e.Barras.longitud(), barras);
    EXPECT_EQ(e.NumNudos, nudos);
    EXPECT_EQ(e.Barras[0].Nombre, "1|G2");
    EXPECT_FALSE(std::filesystem::exists(host("proyecto/DATOS/mala.eDAT.Incidencias")));
  }
}

TEST_F(ArchivoEstructura, CadaArchivoDeSeccionSeLeeUnaVezYSusBarrasLoComparten) {
  // RECT is named by bars 1 ("RECT.sec", three stations), 2 (start) and 4; RECT2 by bar 2.
  lee("portico.eDAT");
  EXPECT_EQ(lecturas_de_secciones(), 2);

  // Each station still has its own section object, with the name its line wrote...
  const TBarra& b1 = e.Barras[0];
  const TBarra& b4 = e.Barras[3];
  ASSERT_EQ(b1.Secciones.longitud(), 3);
  EXPECT_NE(&b1.Secciones[0], &b4.Secciones[0]);
  EXPECT_EQ(b1.Secciones[0].nombre_archivo, "RECT.SEC");
  EXPECT_EQ(b1.Secciones[0].carpeta_seccion, proyecto() + "SECCIONES\\");
  EXPECT_EQ(b1.Secciones[0].datos.num_partes, 1);
  // ...and the parts and laws read are held once (reached through const objects, which leave
  // them shared).
  const auto parte_de = [](const TBarra& b, int k) -> const parte* {
    return &b.Secciones[k].datos.partes[1];
  };
  const auto ley_de = [](const TBarra& b, int k) -> const ecuacion_constitutiva* {
    return &b.Secciones[k].materiales.leyes[1];
  };
  EXPECT_EQ(parte_de(b1, 0), parte_de(b4, 0));
  EXPECT_EQ(parte_de(b1, 2), parte_de(b4, 1));
  EXPECT_EQ(ley_de(b1, 1), ley_de(b4, 2));
  EXPECT_EQ(parte_de(e.Barras[1], 0), parte_de(b1, 0));
  EXPECT_NE(parte_de(e.Barras[1], 1), parte_de(b1, 0));  // RECT2

  // A bar that changes its own section changes nobody else's.
  TSeccion& propia = e.Barras[0].Secciones[1];
  propia.datos.partes[1].y[1] += 1.0;
  EXPECT_EQ(std::as_const(e.Barras[3]).Secciones[0].datos.partes[1].y[1] + 1.0,
            std::as_const(propia).datos.partes[1].y[1]);
}

TEST_F(ArchivoEstructura, NombresQueSoloDifierenEnMayusculasSonUnArchivo) {
  escribe_bytes("proyecto/DATOS/nombres.eDAT",
                "B 0 0 0 0 0 3 1 B B B B B B F F F F F F 1 rect\r\n"
                "B 0 0 3 0 0 6 2 F F F F F F F F F F F F 2 Rect.sec RECT2.SEC\r\n"
                "B 0 0 6 0 0 9 3 F F F F F F F F F F F F 3 RECT.SEC falta Falta\r\n");
  lee("nombres.eDAT");
  ASSERT_EQ(e.NumBarras, 3);
  EXPECT_EQ(lecturas_de_secciones(), 2);  // RECT and RECT2
  // Each station keeps the name as written, and takes the same properties.
  EXPECT_EQ(e.Barras[0].Secciones[2].nombre_archivo, "rect.SEC");
  EXPECT_EQ(e.Barras[1].Secciones[0].nombre_archivo, "Rect.SEC");
  EXPECT_EQ(e.Barras[2].Secciones[0].nombre_archivo, "RECT.SEC");
  espera_estacion(e.Barras[0], 0, Rect.area, Rect.iy, Rect.iz, Rect.j, 1.0);
  espera_estacion(e.Barras[1], 0, Rect.area, Rect.iy, Rect.iz, Rect.j, ModuloS355 / 2e8);
  espera_estacion(e.Barras[2], 0, Rect.area, Rect.iy, Rect.iz, Rect.j, ModuloS355 / 2e8);
  EXPECT_EQ(e.Barras[2].Area[1], 1.0);
  // A missing file is listed at every station that names it, as each one wrote it.
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_EQ(avisos().textos()[0],
            std::string(MensajeSeccionesInexistentes) + "falta.SEC|Falta.SEC|");
}

TEST_F(ArchivoEstructura, ListaDeGruposSinElGrupoPorDefecto) {
  struct Caso {
    std::vector<std::string> nombres;
    const char* lista;
  };
  const Caso casos[] = {
      {{"1", "2", "3"}, ""},
      // "G0" and a last part that is not a group give the default group too.
      {{"1|G0", "2|Ga|X", "3"}, ""},
      {{"1|Gb", "2|gB", "3", "4|GA", "5|G2|g0", "6|x|Ga"}, "b|A"},
  };
  for (const Caso& c : casos) {
    std::string texto;
    for (std::size_t i = 0; i < c.nombres.size(); ++i)
      texto += "B " + std::to_string(i) + " 0 0 " + std::to_string(i + 1) + " 0 0 " +
               c.nombres[i] + " F F F F F F F F F F F F 0\r\n";
    escribe_bytes("proyecto/DATOS/grupos.eDAT", texto);
    lee("grupos.eDAT");
    EXPECT_EQ(e.NumBarras, static_cast<int>(c.nombres.size()));
    EXPECT_EQ(e.ListaGrupos, c.lista) << c.nombres[0];
  }
}

TEST_F(ArchivoEstructura, LeerOtroModeloDescartaLaSolucionYLosGruposDelAnterior) {
  lee("portico.eDAT");
  e.AgrupaBarrasAlfa();
  ASSERT_GT(e.NumGrupos, 0);
  e.VectorDesplazamientos.assign(6 * e.NumNudos, 1.0);
  dimensiona_matriz(e.MatrizRigidez, 6 * e.NumNudos, 13, 1.0);
  lee("portico.eDAT");
  EXPECT_EQ(e.NumGrupos, 0);
  EXPECT_EQ(e.Grupos.longitud(), 0);
  EXPECT_TRUE(e.VectorDesplazamientos.empty());
  EXPECT_EQ(e.MatrizRigidez.filas, 0);
  EXPECT_EQ(e.MatrizRigidez.datos.longitud(), 0);
  // A solution of this model needs its own solve.
  EXPECT_THROW(e.CalculaEsfuerzos(), ErrorCalculo);
}

// The reader leaves a bar's element matrices to the element computation, which sizes them: a
// model read from its file solves, in both orders of the callers, exactly as the same bars with
// every matrix created beforehand.
TEST_F(ArchivoEstructura, UnModeloLeidoSeResuelveComoConTodasSusMatricesCreadas) {
  const auto resuelve = [](TEstructura& m, bool por_nudos) {
    if (por_nudos) {
      m.EnsamblaRigidezPorNudos(true);
    } else {
      m.EnsamblaMatrizRigidez(true);
      m.EnsamblaVectorCargas();
    }
    m.AplicaCoacciones();
    ASSERT_TRUE(m.ResuelveSistema());
    m.CalculaEsfuerzos();
    m.MatrizRigidez = TMatriz();
    m.EnsamblaRigidezPorNudos(false);
    m.CalculaReacciones();
  };
  for (const bool por_nudos : {true, false}) {
    SCOPED_TRACE(por_nudos ? "por nudos" : "rigidez y cargas");
    lee("portico.eDAT");
    EXPECT_EQ(e.Barras[0].K11.filas, 0);
    EXPECT_EQ(e.Barras[0].RigidezLocal.filas, 0);
    EXPECT_EQ(e.Barras[0].Esfuerzos.filas, 12);
    TCargaP q;
    q.Qz1 = q.Qz2 = -10.0;
    q.PosicionInicial = 1.0;
    q.LongitudCargada = 4.0;
    e.Barras[1].Cargas.push_back(q);
    e.Barras[1].NumCargas = 1;

    TEstructura creada = e;
    for (TBarra& b : creada.Barras) {
      for (TMatriz* m : {&b.K11, &b.K12, &b.K21, &b.K22, &b.K11G, &b.K12G, &b.K21G, &b.K22G,
                         &b.MatrizGiro, &b.MatrizGiroT})
        dimensiona_matriz(*m, 6, 6, 0.0);
      dimensiona_matriz(b.RigidezLocal, 12, 12, 0.0);
      dimensiona_matriz(b.MatrizGiro12, 12, 12, 0.0);
    }
    resuelve(e, por_nudos);
    resuelve(creada, por_nudos);
    ASSERT_EQ(e.VectorDesplazamientos.size(), creada.VectorDesplazamientos.size());
    EXPECT_EQ(e.VectorDesplazamientos, creada.VectorDesplazamientos);
    for (int i = 0; i < e.NumBarras; ++i)
      for (int j = 0; j < 12; ++j)
        EXPECT_EQ(e.Barras[i].Esfuerzos.datos[j][0], creada.Barras[i].Esfuerzos.datos[j][0]);
    for (int n = 0; n < e.NumNudos; ++n) EXPECT_EQ(e.Nudos[n].Reacciones, creada.Nudos[n].Reacciones);
    // Something was carried: the fixed base takes the load.
    EXPECT_GT(std::fabs(e.Nudos[0].Reacciones[2]), 1.0);
  }
}

TEST_F(ArchivoEstructura, TablaDeNudosEIncidencias) {
  lee("portico.eDAT");
  // Bar 3 starts 5e-7 m from the end of bar 2: one node. Bar 4 starts at the base of bar 1.
  ASSERT_EQ(e.NumNudos, 5);
  const int esperados[4][2] = {{1, 2}, {2, 3}, {3, 4}, {1, 5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(e.Barras[i].NudoI.Numero, esperados[i][0]) << "barra " << i + 1;
    EXPECT_EQ(e.Barras[i].NudoF.Numero, esperados[i][1]) << "barra " << i + 1;
  }
  EXPECT_DOUBLE_EQ(e.Nudos[3].X, 6.0000005);
  // Supports reach the node from any bar end; a free end does not clear them.
  for (int j = 0; j < 6; ++j) EXPECT_EQ(e.Nudos[0].Muelles[j], Infinita);
  EXPECT_EQ(e.Nudos[2].Muelles[0], 1000.0);
  ASSERT_EQ(e.Nudos[0].NumIncidencias, 2);
  EXPECT_EQ(e.Nudos[0].Incidencias[0].substr(0, 4), "1-I|");
  EXPECT_EQ(e.Nudos[0].Incidencias[1].substr(0, 4), "4-I|");
  EXPECT_TRUE(std::filesystem::exists(host("proyecto/DATOS/portico.eDAT.Incidencias")));

  TTresReales maximo, minimo;
  e.CalculaLimites(maximo, minimo);
  EXPECT_DOUBLE_EQ(minimo[0], -3.0);
  EXPECT_DOUBLE_EQ(maximo[0], 6.0000005);
  EXPECT_DOUBLE_EQ(maximo[2], 4.0);
  EXPECT_DOUBLE_EQ(minimo[1], 0.0);
}

TEST_F(ArchivoEstructura, NudosCoincidentesPorDebajoDeLaTolerancia) {
  struct Caso {
    double dx;
    bool comparte;
  };
  for (const Caso c : {Caso{0.9e-6, true}, Caso{-0.9e-6, true}, Caso{1.1e-6, false}}) {
    TNudos nudos(2);
    nudos[1].X = 5.0;
    TNudo extremo;
    extremo.X = 5.0 + c.dx;
    std::int32_t posicion = -1;
    EXPECT_EQ(BuscaNudoCoincidente(2, nudos, extremo, posicion), c.comparte) << c.dx;
    EXPECT_EQ(posicion, c.comparte ? 2 : 0);
    // Only the first `num_nudos` nodes are searched.
    EXPECT_FALSE(BuscaNudoCoincidente(1, nudos, extremo, posicion));
  }
}

// ---------------------------------------------------------------------------------------------
// Bad input

TEST_F(ArchivoEstructura, ArchivoQueNoExisteDaModeloVacio) {
  lee("portico.eDAT");
  ASSERT_GT(e.NumBarras, 0);
  const std::string ruta = datos("no_existe.eDAT");
  e.LeeEstructura(ruta, proyecto());
  EXPECT_EQ(e.NumBarras, 0);
  EXPECT_EQ(e.Barras.longitud(), 0);
  EXPECT_EQ(e.NumNudos, 0);
  EXPECT_EQ(avisos().textos().back(),
            "Error 2 (no existe el fichero) en la apertura del fichero " + ruta_pantalla(ruta));
}

TEST_F(ArchivoEstructura, SinLineasDeBarraDaModeloVacioSinMensajes) {
  lee("solo_bloques.eDAT");  // LF-only keyword blocks
  EXPECT_EQ(e.NumBarras, 0);
  EXPECT_EQ(e.NumNudos, 0);
  EXPECT_EQ(e.ListaGrupos, "");
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ArchivoEstructura, SinSeccionesYLineasConDemasiadosCampos) {
  std::string largo = "B 0 0 0 1 0 0 7 F F F F F F F F F F F F 1 RECT";
  for (int i = 0; i < 60; ++i) largo += " 9";
  // More "|" parts in the name or in a condition than the field table holds.
  std::string partes = "p";
  for (int i = 0; i < 75; ++i) partes += "|G" + std::to_string(i);
  escribe_bytes("proyecto/DATOS/raro.eDAT",
                "B 0 0 0 2 0 0 6 F F F F F F F F F F F F 0 3e7 1e7\r\n"
                "B 0 0 0 0 0 2 8 F F F F F F F F F F F F -5 4e7\r\n" +
                    largo + "\r\n"
                    "B 0 0 0 3 0 0 " + partes + " F F F F F F F F F F F F 0\r\n"
                    "B 0 0 0 3 0 0 9 F F F F F F F F F F F A" + partes + " 0\r\n");
  lee("raro.eDAT");
  ASSERT_EQ(e.NumBarras, 2);
  // The bars read are a whole model: their ends numbered as nodes.
  EXPECT_EQ(e.NumNudos, 3);
  EXPECT_EQ(e.ListaGrupos, "");
  for (const TBarra& b : e.Barras) {
    EXPECT_EQ(b.NumSecciones, 0);
    EXPECT_EQ(b.Area[1], 0.0);
  }
  // No section: E and G follow the count field.
  EXPECT_DOUBLE_EQ(e.Barras[0].E, 3e7);
  EXPECT_DOUBLE_EQ(e.Barras[0].G, 1e7);
  // A negative count is no section at all, so the moduli are read from the same place.
  EXPECT_DOUBLE_EQ(e.Barras[1].E, 4e7);
  // The three lines refused are one message: the first, and how many more.
  EXPECT_EQ(avisos().avisos,
            (std::vector<Aviso>{{TipoAviso::ErrorOk,
                                 "Error en Lectura de Estructura: la línea 3 tiene demasiados "
                                 "campos para ser una barra. La barra no se lee. (y 2 más)"}}));
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(CondicionApoyo, FormatoDelEscritor) {
  struct Caso {
    double rigidez;
    const char* texto;
  };
  // Every spring as it reads back: three decimals where they do, otherwise the digits it needs.
  for (const Caso c : {Caso{0.0, "F "}, Caso{0.0005, "0.0005 "}, Caso{-0.0009, "-0.0009 "},
                       Caso{1234.5, "1234.500 "}, Caso{-20.0, "-20.000 "},
                       Caso{1234.5678, "1234.5678 "}, Caso{1e6, "1000000.000 "},
                       Caso{1e12, "1000000000000.000 "}, Caso{5e15, "5E15 "},
                       Caso{9.9e29, "9.9E29 "}, Caso{1e30, "B "}, Caso{1e99, "B "}})
    EXPECT_EQ(EscribeCondicionApoyo(c.rigidez), c.texto) << c.rigidez;
}

TEST_F(ArchivoEstructura, EscribirYLeerDeNuevo) {
  TEstructura original;
  original.Carpeta = proyecto() + "NUEVA\\";  // created by the writer
  original.NombreArchivo = "ida.eDAT";
  for (int i = 0; i < 2; ++i) {
    TBarra b;
    b.Inicializa();
    b.NudoF.X = 6.0;
    b.NudoI.Z = i * 4.25;
    b.NudoF.Z = 4.25 + i * 1.0004;
    b.Nombre = i == 0 ? "1|G2" : "2";
    b.NumSecciones = 3;
    b.Secciones.fija_longitud(3);
    for (int k = 0; k < 3; ++k) b.Secciones[k].nombre_archivo = k == 2 ? "RECT2.SEC" : "RECT.SEC";
    original.Barras.push_back(std::move(b));
  }
  original.NumBarras = 2;
  TBarra& b1 = original.Barras[0];
  for (int j = 0; j < 6; ++j) b1.NudoI.Muelles[j] = Infinita;
  b1.NudoF.Muelles[0] = 1234.5;
  b1.NudoF.Muelles[1] = 0.0005;
  b1.NudoF.Muelles[2] = 1e30;
  b1.RigidezUniones[10] = RigidezArticulacion;  // a hinge in ry at the second end
  b1.RigidezUniones[11] = 500.0;                // and a connection spring in rz
  b1.E = 3e7;  // G left at 0, as never given: the reader's E / 2.6 stands for it
  original.EscribeEstructura();

  // The second bar, made in memory, has no moduli (E = 0): its line leaves them to the reader's
  // defaults. A coordinate off the millimetre grid takes the digits it needs.
  EXPECT_EQ(lee_bytes("proyecto/NUEVA/ida.eDAT"),
            "B      0.000      0.000      0.000      6.000      0.000      4.250 1|G2 "
            "B B B B B B 1234.500 0.0005 B F A A|500 3 RECT.SEC RECT.SEC RECT2.SEC 30000000 \r\n"
            "B      0.000      0.000      4.250      6.000      0.000     5.2504 2 "
            "F F F F F F F F F F F F 3 RECT.SEC RECT.SEC RECT2.SEC \r\n");

  e.LeeEstructura(proyecto() + "NUEVA\\ida.eDAT", proyecto());
  ASSERT_EQ(e.NumBarras, 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE("barra " + std::to_string(i + 1));
    const TBarra& a = original.Barras[i];
    const TBarra& b = e.Barras[i];
    EXPECT_EQ(b.Nombre, a.Nombre);
    for (const auto& [x, y] : {std::pair{a.NudoI.X, b.NudoI.X}, {a.NudoI.Y, b.NudoI.Y},
                               {a.NudoI.Z, b.NudoI.Z}, {a.NudoF.X, b.NudoF.X},
                               {a.NudoF.Y, b.NudoF.Y}, {a.NudoF.Z, b.NudoF.Z}})
      EXPECT_EQ(y, x);
    ASSERT_EQ(b.NumSecciones, 3);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(b.Secciones[k].nombre_archivo, a.Secciones[k].nombre_archivo);
    for (int j = 0; j < 12; ++j)
      EXPECT_EQ(b.RigidezUniones[j], a.RigidezUniones[j]) << "conexión " << j;
  }
  EXPECT_EQ(e.Barras[0].E, 3e7);
  EXPECT_DOUBLE_EQ(e.Barras[0].G, 3e7 / 2.6);
  EXPECT_EQ(e.Barras[1].E, 2e8);
  EXPECT_DOUBLE_EQ(e.Barras[1].G, 2e8 / 2.6);
  for (int j = 0; j < 6; ++j) EXPECT_EQ(e.Barras[0].NudoI.Muelles[j], Infinita);
  EXPECT_EQ(e.Barras[0].NudoF.Muelles[0], 1234.5);
  EXPECT_EQ(e.Barras[0].NudoF.Muelles[1], 0.0005);
  EXPECT_EQ(e.Barras[0].NudoF.Muelles[2], Infinita);
  EXPECT_EQ(e.Barras[0].Grupo, "2");
  EXPECT_TRUE(avisos().avisos.empty());
}

// A bar read from one section name is written with one name, so that its modulus is again that
// of the section's law (here S355's 210 GPa; G = E / 2.6, written with the digits that read back
// as the same value).
TEST_F(ArchivoEstructura, UnaSeccionSeEscribeUnaVezConSusModulos) {
  lee("portico.eDAT");
  e.NombreArchivo = "copia.eDAT";
  e.EscribeEstructura();
  const std::string texto = lee_bytes("proyecto/DATOS/copia.eDAT");
  EXPECT_EQ(texto.substr(0, texto.find("\r\n")),
            "B      0.000      0.000      0.000      0.000      0.000      4.000 1|G2 "
            "B B B B B B F F F F F F 1 RECT.SEC 210000000 80769230.76923077 ");
}

// ---------------------------------------------------------------------------------------------
// Generation

TEST_F(ArchivoEstructura, GeneraUnTramoPorLongitudMaxima) {
  struct Caso {
    double longitud_maxima;
    int barras;
  };
  for (const Caso c : {Caso{1.0, 6}, Caso{4.0, 1}, Caso{7.0, 1}}) {
    e.Carpeta = proyecto() + "DATOS\\";
    e.NombreArchivo = "gen.eDAT";
    e.GeneraModelo({6.0}, {0.0}, c.longitud_maxima, {"RECT"}, {0});
    EXPECT_EQ(e.NumBarras, c.barras) << c.longitud_maxima;
    EXPECT_EQ(e.NumNudos, c.barras + 1);
    EXPECT_DOUBLE_EQ(e.Barras[c.barras - 1].NudoF.X, 6.0);
  }
}

TEST_F(ArchivoEstructura, GeneraCadenaDeTramosYLaRelee) {
  e.Carpeta = proyecto() + "DATOS\\";
  e.NombreArchivo = "gen.eDAT";
  // A column of 4 m in 2 bars, a beam of 6 m (automatic: 3 bars of 2 m), a sloping 3-4-5 rafter.
  e.GeneraModelo({0.0, 6.0, 3.0}, {4.0, 0.0, -4.0}, 2.0, {"RECT", "RECT2", "RECT"}, {2, 0, 1});
  ASSERT_EQ(e.NumBarras, 6);
  EXPECT_EQ(e.NumNudos, 7);
  const double esperados[6][4] = {{0, 0, 0, 2},   {0, 2, 0, 4}, {0, 4, 2, 4},
                                  {2, 4, 4, 4},   {4, 4, 6, 4}, {6, 4, 9, 0}};
  for (int i = 0; i < 6; ++i) {
    const TBarra& b = e.Barras[i];
    SCOPED_TRACE("barra " + std::to_string(i + 1));
    EXPECT_NEAR(b.NudoI.X, esperados[i][0], 1e-12);
    EXPECT_NEAR(b.NudoI.Z, esperados[i][1], 1e-12);
    EXPECT_NEAR(b.NudoF.X, esperados[i][2], 1e-12);
    EXPECT_NEAR(b.NudoF.Z, esperados[i][3], 1e-12);
    EXPECT_EQ(b.NudoI.Y, 0.0);
    EXPECT_EQ(b.NudoI.Numero, i + 1);
    EXPECT_EQ(b.NudoF.Numero, i + 2);
    EXPECT_EQ(b.Nombre, std::to_string(i + 1));
    EXPECT_EQ(b.NumSecciones, 3);
    EXPECT_EQ(b.Secciones[2].nombre_archivo, i >= 2 && i <= 4 ? "RECT2" : "RECT");
    for (int j = 0; j < 6; ++j) EXPECT_EQ(b.NudoI.Muelles[j] + b.NudoF.Muelles[j], 0.0);
  }

  TEstructura leida;
  leida.LeeEstructura(datos("gen.eDAT"), proyecto());
  EXPECT_EQ(leida.NumBarras, 6);
  EXPECT_EQ(leida.NumNudos, 7);
  // Three section names: the default modulus stays and the properties are scaled to it.
  EXPECT_EQ(leida.Barras[4].E, 2e8);
  EXPECT_DOUBLE_EQ(leida.Barras[4].Area[1], Rect2.area * ModuloS355 / 2e8);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(ArchivoEstructura, GeneracionConDatosMalos) {
  e.Carpeta = proyecto() + "DATOS\\";
  e.NombreArchivo = "gen.eDAT";
  // A negative count is automatic, not a negative number of bars.
  e.GeneraModelo({3.0}, {0.0}, 1.0, {"RECT"}, {-2});
  EXPECT_EQ(e.NumBarras, 3);
  // A zero maximum length ends the request before the model is touched.
  EXPECT_THROW(e.GeneraModelo({3.0}, {0.0}, 0.0, {"RECT"}, {0}), ErrorCalculo);
  EXPECT_EQ(e.NumBarras, 3);
  EXPECT_EQ(e.Barras.longitud(), 3);
  // A section list shorter than the segments also ends it there.
  EXPECT_THROW(e.GeneraModelo({3.0, 1.0}, {0.0, 0.0}, 1.0, {"RECT"}, {0, 0}), ErrorRango);
  EXPECT_EQ(e.Barras.longitud(), 3);
}

TEST_F(ArchivoEstructura, LiberaModeloDejaUnModeloVacio) {
  lee("portico.eDAT");
  e.LiberaModelo();
  EXPECT_EQ(e.Barras.longitud(), 0);
  EXPECT_EQ(e.Nudos.longitud(), 0);
  EXPECT_EQ(e.NumBarras, 0);
  EXPECT_EQ(e.NumNudos, 0);
  TTresReales maximo, minimo;
  e.CalculaLimites(maximo, minimo);
  EXPECT_EQ(minimo[0], 1e10);
  EXPECT_EQ(maximo[2], -1e10);
}

}  // namespace

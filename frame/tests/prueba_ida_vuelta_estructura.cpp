// The structure file read, written and read again: the beam-bridge example's deck model and a
// frame with hinges, connection springs, moduli and every branch of the section list come back as
// the same model after any number of saves, and a second save writes the same bytes as the first.
// Checked against the values written on the lines (moduli, hinges, counts), the fixture's S355 law
// (E = 210 GPa) and, for the example, the concrete's secant modulus and the beam's area worked out
// by hand. Coordinates and support springs come back exactly, so bar ends closer than the node
// tolerance (1e-6 m) stay one node and ends 0.3 mm apart stay two, however far from the millimetre
// grid; moduli of 0 read from a file come back as 0, for the analysis to refuse again.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "common/tests/ayuda_pruebas.hpp"
#include "frame/archivo_estructura.hpp"

namespace prueba_ida_vuelta {

constexpr double Rigida = RigidezInfinita;
constexpr double ModuloS355 = 210000000.0;  // the fixture's law S355, in kN/m2

// Every field the reader fills, of two models, exactly.
void espera_mismo_modelo(const TEstructura& a, const TEstructura& b) {
  ASSERT_EQ(b.NumBarras, a.NumBarras);
  ASSERT_EQ(b.NumNudos, a.NumNudos);
  EXPECT_EQ(b.ListaGrupos, a.ListaGrupos);
  const auto muelles = [&](const TSeisReales& x, const TSeisReales& y) {
    for (int j = 0; j < 6; ++j) EXPECT_EQ(y[j], x[j]) << "grado " << j;
  };
  for (int i = 0; i < a.NumBarras; ++i) {
    SCOPED_TRACE("barra " + std::to_string(i + 1));
    const TBarra& x = a.Barras[i];
    const TBarra& y = b.Barras[i];
    EXPECT_EQ(y.Nombre, x.Nombre);
    EXPECT_EQ(y.Grupo, x.Grupo);
    for (const auto& [p, q] : {std::pair{&x.NudoI, &y.NudoI}, std::pair{&x.NudoF, &y.NudoF}}) {
      EXPECT_EQ(q->X, p->X);
      EXPECT_EQ(q->Y, p->Y);
      EXPECT_EQ(q->Z, p->Z);
      EXPECT_EQ(q->Numero, p->Numero);
      muelles(p->Muelles, q->Muelles);
    }
    for (int j = 0; j < 12; ++j) EXPECT_EQ(y.RigidezUniones[j], x.RigidezUniones[j]) << j;
    ASSERT_EQ(y.NumSecciones, x.NumSecciones);
    for (int k = 0; k < x.NumSecciones; ++k)
      EXPECT_EQ(y.Secciones[k].nombre_archivo, x.Secciones[k].nombre_archivo);
    EXPECT_EQ(y.E, x.E);
    EXPECT_EQ(y.G, x.G);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(y.Area[k], x.Area[k]) << k;
      EXPECT_EQ(y.InerciaY[k], x.InerciaY[k]) << k;
      EXPECT_EQ(y.InerciaZ[k], x.InerciaZ[k]) << k;
      EXPECT_EQ(y.InerciaTorsion[k], x.InerciaTorsion[k]) << k;
    }
  }
  for (int n = 0; n < a.NumNudos; ++n) {
    SCOPED_TRACE("nudo " + std::to_string(n + 1));
    EXPECT_EQ(b.Nudos[n].X, a.Nudos[n].X);
    EXPECT_EQ(b.Nudos[n].Z, a.Nudos[n].Z);
    muelles(a.Nudos[n].Muelles, b.Nudos[n].Muelles);
    EXPECT_EQ(b.Nudos[n].NumIncidencias, a.Nudos[n].NumIncidencias);
  }
}

class IdaVueltaEstructura : public PruebaConCarpeta {
 protected:
  // Copies the folder `origen` as `proyecto` in the scratch folder.
  void copia_proyecto(const std::string& origen) {
    std::filesystem::copy(origen, host("proyecto"), std::filesystem::copy_options::recursive);
  }
  std::string proyecto() const { return sistema("proyecto") + "\\"; }
  std::string datos(const std::string& nombre) const { return proyecto() + "DATOS\\" + nombre; }
  std::string bytes(const std::string& nombre) const {
    return lee_bytes("proyecto/DATOS/" + nombre);
  }
  static std::string grabacion(int g) { return "g" + std::to_string(g) + ".eDAT"; }

  // Reads `de` into `e`, then writes it as `a`.
  void lee_y_graba(TEstructura& e, const std::string& de, const std::string& a) {
    e.LeeEstructura(datos(de), proyecto());
    e.NombreArchivo = a;
    e.EscribeEstructura();
  }
};

// The deck of the beam-bridge example: five groups of bars of one section each, whose lines give
// E = 3.5e7 that the reader replaces by the modulus of the section's concrete law.
TEST_F(IdaVueltaEstructura, ElTableroDelPuenteDeVigasVuelveIgualYSuSegundaGrabacionEsIdentica) {
  copia_proyecto(std::string(RAIZ_FUENTES) + "/data/ejemplos/puente-vigas");
  TEstructura leida, releida, tercera;
  lee_y_graba(leida, "TableroV.eDAT", "ida.eDAT");
  lee_y_graba(releida, "ida.eDAT", "vuelta.eDAT");
  tercera.LeeEstructura(datos("vuelta.eDAT"), proyecto());
  EXPECT_TRUE(avisos().avisos.empty());

  ASSERT_EQ(leida.NumBarras, 32);
  EXPECT_EQ(leida.ListaGrupos, "1|2|3|4|5");
  // HA-40: Ecm = 22 (fcm / 10)^0.3 GPa with fcm = fck + 8 = 48 MPa; G = E / 2.6.
  const double ecm = 22.0 * std::pow(4.8, 0.3) * 1e6;
  // Viga1: a 2.6 x 0.25 slab, two haunches of (0.2 + 0.6) / 2 x 0.15, a 0.2 x 0.8 web and a
  // 0.6 x 0.2 bottom flange.
  const double area_viga = 2.6 * 0.25 + 2 * 0.4 * 0.15 + 0.2 * 0.8 + 0.6 * 0.2;
  for (const TEstructura* e : {&leida, &releida}) {
    const TBarra& v1 = e->Barras[0];
    EXPECT_NEAR(v1.E, ecm, 1e-3);
    EXPECT_DOUBLE_EQ(v1.G, v1.E / 2.6);
    ASSERT_EQ(v1.NumSecciones, 3);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(v1.Area[k], area_viga, 1e-9);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(v1.NudoI.Muelles[j], Rigida);
    EXPECT_EQ(e->Barras[5].NudoF.Muelles[1], Rigida);  // "F B B F F F" at the far end
  }
  espera_mismo_modelo(leida, releida);
  espera_mismo_modelo(leida, tercera);
  // Each line names its one section once, as the example did, so that E stays the law's.
  const std::string ida = bytes("ida.eDAT");
  EXPECT_NE(ida.find(" V1a-1|G1 B B B F F F F F F F F F 1 Viga1.SEC "), std::string::npos) << ida;
  EXPECT_EQ(bytes("vuelta.eDAT"), ida);
}

// A frame whose lines take every branch of the reader, saved three times.
TEST_F(IdaVueltaEstructura, ArticulacionesModulosYSeccionesSobrevivenATodasLasGrabaciones) {
  copia_proyecto(std::string(DATOS_PRUEBA) + "/proyecto");
  escribe_bytes("proyecto/DATOS/marco.eDAT",
                // One section read: E from its law.
                "B 0 0 0 0 0 4 1|G2 B B B B B B F F F F F F 1 RECT.sec\r\n"
                // Two sections and the line's moduli; a hinge (rx) and a connection spring (ry).
                "B 0 0 4 6 0 4 2|Gdintel F F F A A|500 F F F B F F F 2 RECT RECT2 3e7 1.2e7\r\n"
                // A missing section keeps the line's E; a tiny spring and a hinge at the far end.
                "B 6 0 4 6.0004 0 0 3 F F F F F F F F F F A|1e-7 a 1 FALTA 2.5e7 xx\r\n"
                // One section three times with moduli that are not its law's.
                "B 0 0 0 -3 0 0 4 F F F F F F F F F F F F 3 RECT RECT RECT 3e7 1e7\r\n"
                // The same without moduli (the default 2e8); an axial release at the far end.
                "B -3 0 0 -6 0 0 5 F F F F F F A F F F F F 3 RECT.SEC RECT.SEC RECT.SEC\r\n"
                // No section; support springs, one of them beyond the third decimal.
                "B -6 0 0 -9 0 0 6 1000 0 1234.5678 F F F F F F F F F 0 4e7\r\n"
                "\r\n[CARGAS kN,m]\r\nEOCab\r\n");
  TEstructura modelos[4];
  lee_y_graba(modelos[0], "marco.eDAT", grabacion(1));
  for (int g = 1; g <= 3; ++g) {
    SCOPED_TRACE("grabación " + std::to_string(g));
    lee_y_graba(modelos[g], grabacion(g), grabacion(g + 1));
    espera_mismo_modelo(modelos[g - 1], modelos[g]);
    if (g > 1) {
      EXPECT_EQ(bytes(grabacion(g)), bytes(grabacion(g - 1)));
    }

    const TEstructura& e = modelos[g];
    ASSERT_EQ(e.NumBarras, 6);
    struct Esperado {
      int secciones;
      double E, G;
    };
    const Esperado esperados[] = {{3, ModuloS355, ModuloS355 / 2.6}, {2, 3e7, 1.2e7},
                                  {3, 2.5e7, 2.5e7 / 2.6},           {3, 3e7, 1e7},
                                  {3, 2e8, 2e8 / 2.6},               {0, 4e7, 4e7 / 2.6}};
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE("barra " + std::to_string(i + 1));
      EXPECT_EQ(e.Barras[i].NumSecciones, esperados[i].secciones);
      EXPECT_DOUBLE_EQ(e.Barras[i].E, esperados[i].E);
      EXPECT_DOUBLE_EQ(e.Barras[i].G, esperados[i].G);
    }
    // Hinges and connection springs where the lines put them, every other connection rigid.
    const struct {
      int barra, union_barra;
      double rigidez;
    } uniones[] = {{1, 3, RigidezArticulacion}, {1, 4, 500.0}, {2, 10, 1e-7},
                   {2, 11, RigidezArticulacion}, {4, 6, RigidezArticulacion}};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 12; ++j) {
        double esperada = Rigida;
        for (const auto& u : uniones)
          if (u.barra == i && u.union_barra == j) esperada = u.rigidez;
        EXPECT_EQ(e.Barras[i].RigidezUniones[j], esperada) << "barra " << i + 1 << ", " << j;
      }
    EXPECT_EQ(e.Barras[1].NudoF.Muelles[2], Rigida);
    EXPECT_EQ(e.Barras[5].NudoI.Muelles[0], 1000.0);
    EXPECT_EQ(e.Barras[5].NudoI.Muelles[2], 1234.5678);
    EXPECT_EQ(e.Barras[2].NudoF.X, 6.0004);
    EXPECT_EQ(e.ListaGrupos, "2|dintel");
  }
  // The one section read goes back as one name; the others keep their count.
  const std::string g1 = bytes("g1.eDAT");
  EXPECT_NE(g1.find(" 1|G2 B B B B B B F F F F F F 1 RECT.SEC 210000000 "), std::string::npos)
      << g1;
  EXPECT_NE(g1.find(" 3 RECT.SEC RECT.SEC RECT.SEC 200000000 "), std::string::npos) << g1;
}

// Bar ends off the millimetre grid, and moduli of 0 typed in a file, through read -> write -> read
// -> write: the same nodes (count, coordinates, which bar ends share one), the same springs and
// the same moduli, and the bars whose moduli are 0 are refused by the analysis again.
TEST_F(IdaVueltaEstructura, NudosFueraDeLaRejillaYModulosNulosVuelvenComoSeLeyeron) {
  copia_proyecto(std::string(DATOS_PRUEBA) + "/proyecto");
  escribe_bytes(
      "proyecto/DATOS/nudos.eDAT",
      // Two bars meeting at x = 1.0005: their ends 1e-7 m apart, below the node tolerance (1e-6
      // m): one beam of 3 nodes, fixed at both ends.
      "B 0 0 0 1.00049995 0 0 1 B B B B B B F F F F F F 0 2e8 8e7\r\n"
      "B 1.00050005 0 0 2 0 0 2 F F F F F F B B B B B B 0 2e8 8e7\r\n"
      // Two bars whose ends are 0.3 mm apart: two cantilevers, 4 nodes.
      "B 0 0 5 1.0001 0 5 3 B B B B B B F F F F F F 0 2e8 8e7\r\n"
      "B 1.0004 0 5 2 0 5 4 F F F F F F B B B B B B 0 2e8 8e7\r\n"
      // Moduli of 0 typed into the lines: E, G, and both, with no section or a missing one; a
      // spring of 0.0005 kN/m and one off the grid.
      "B 0 0 9 1 0 9 5 0.0005 B B B B B F F F F F F 0 0 8e7\r\n"
      "B 0 0 10 1 0 10 6 12.34567891 B B B B B F F F F F F 0 3e7 0\r\n"
      "B 0 0 11 1 0 11 7 B B B B B B F F F F F F 1 FALTA 0 0\r\n");
  TEstructura modelos[3];
  lee_y_graba(modelos[0], "nudos.eDAT", grabacion(1));
  lee_y_graba(modelos[1], grabacion(1), grabacion(2));
  modelos[2].LeeEstructura(datos(grabacion(2)), proyecto());
  EXPECT_EQ(bytes(grabacion(2)), bytes(grabacion(1)));

  for (int m = 0; m < 3; ++m) {
    SCOPED_TRACE("lectura " + std::to_string(m + 1));
    const TEstructura& e = modelos[m];
    ASSERT_EQ(e.NumBarras, 7);
    // Counted by hand: 3 nodes for the beam, 4 for the two cantilevers, 2 for each other bar.
    EXPECT_EQ(e.NumNudos, 3 + 4 + 3 * 2);
    // The beam's middle node is shared; the cantilevers' tips are not.
    EXPECT_EQ(e.Barras[0].NudoF.Numero, e.Barras[1].NudoI.Numero);
    EXPECT_NE(e.Barras[2].NudoF.Numero, e.Barras[3].NudoI.Numero);
    EXPECT_EQ(e.Barras[0].NudoF.X, 1.00049995);
    EXPECT_EQ(e.Barras[1].NudoI.X, 1.00050005);
    EXPECT_EQ(e.Barras[2].NudoF.X, 1.0001);
    EXPECT_EQ(e.Barras[3].NudoI.X, 1.0004);
    EXPECT_EQ(e.Barras[4].NudoI.Muelles[0], 0.0005);
    EXPECT_EQ(e.Barras[5].NudoI.Muelles[0], 12.34567891);
    const double modulos[][2] = {{0.0, 8e7}, {3e7, 0.0}, {0.0, 0.0}};
    for (int i = 0; i < 3; ++i) {
      const TBarra& b = e.Barras[4 + i];
      EXPECT_EQ(b.E, modulos[i][0]) << b.Nombre;
      EXPECT_EQ(b.G, modulos[i][1]) << b.Nombre;
    }
  }
  espera_mismo_modelo(modelos[0], modelos[1]);
  espera_mismo_modelo(modelos[0], modelos[2]);

  // The analysis refuses those bars again, naming the modulus.
  for (int i = 4; i < 7; ++i) {
    TBarra& b = modelos[2].Barras[i];
    const std::string mensaje = detencion([&] { b.CalculaMatrizRigidez(); });
    EXPECT_NE(mensaje.find("Error en la barra " + b.Nombre + ": el módulo "), std::string::npos)
        << mensaje;
  }
}

TEST(CondicionExtremo, FormatoDelEscritor) {
  struct Caso {
    double apoyo, union_barra;
    const char* texto;
  };
  const Caso casos[] = {
      {0.0, Rigida, "F "},
      {1234.5, Rigida, "1234.500 "},
      {0.0, RigidezArticulacion, "A "},
      {0.0005, RigidezArticulacion, "A "},  // a negligible support gives way to the hinge
      {0.0005, Rigida, "0.0005 "},         // which otherwise is written as it is
      {0.0, 500.0, "A|500 "},
      {0.0, 1e-7, "A|1E-7 "},
      {0.0, 0.0, "A|0 "},
      {0.0, 1e30, "A|1E30 "},  // only 1e99 is the rigid connection of a line without "A"
      {0.0, 1.0 / 3.0, "A|0.3333333333333333 "},
      // A support and a connection that is not rigid cannot share one field: the support stays.
      {1e99, RigidezArticulacion, "B "},
      {1000.0, 500.0, "1000.000 "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(EscribeCondicionExtremo(c.apoyo, c.union_barra), c.texto)
        << c.apoyo << " " << c.union_barra;
}

}  // namespace prueba_ida_vuelta

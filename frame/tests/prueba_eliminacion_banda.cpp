// The elimination of the band by blocks of a node against EliminaFila applied row by row, to the
// last bit, on frames whose bands fill in partly (hinges, springs, free releases, a last node
// with few neighbours), also when a mechanism stops it in the middle of a node; and the reactions
// from the supported rows that the assembly keeps, against a second assembly without elastic
// supports as the handbook used to make.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../../common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "frame/solucion_lineal.hpp"
#include "frame/tests/ayuda_portico.hpp"

namespace {

constexpr double FijoEliminacion = RigidezInfinita;

class EliminacionBanda : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
  }

  TBarra& barra(double x1, double z1, double x2, double z2, double inercia = 1e-4) {
    TBarra b = prueba_portico::barra_plano(x1, z1, x2, z2);
    for (int i = 0; i < 3; ++i) {
      b.Area[i] = 0.01 + 0.002 * i;
      b.InerciaY[i] = inercia;
      b.InerciaZ[i] = inercia / 3.0;
      b.InerciaTorsion[i] = 1.7 * inercia;
    }
    b.E = 2e8;
    b.G = 8e7;
    b.CalculaGeometria();
    e.Barras.push_back(b);
    e.NumBarras = e.Barras.longitud();
    return e.Barras[e.NumBarras - 1];
  }

  void carga(TBarra& b, double q1, double q2, double qx = 0.0) {
    TCargaP p;
    p.Qz1 = q1;
    p.Qz2 = q2;
    p.Qx1 = p.Qx2 = qx;
    p.LongitudCargada = b.Longitud;
    b.Cargas.push_back(p);
    b.NumCargas = b.Cargas.longitud();
  }

  void apoyo(double x, double z, const std::vector<double>& muelles) {
    std::int32_t indice = 0;
    ASSERT_TRUE(e.BuscaNudoPorCoordenadas(x, 0, z, 1e-6, indice));
    for (int i = 0; i < 6; ++i) e.Nudos[indice].Muelles[i] = muelles[i];
  }

  // A grid of `columnas` column lines and `niveles` levels, storey by storey (a band of
  // 2·columnas - 1 nodes), beams loaded unevenly, some beam ends hinged; with `voladizo`, a
  // bar sticking out of the first storey with a free hinge where it meets the frame (a mechanism
  // at its free end's rotation Y, a node numbered among the others).
  void rejilla(int columnas, int niveles, bool voladizo) {
    for (int nivel = 1; nivel < niveles; ++nivel) {
      const double z0 = 3.5 * (nivel - 1), z1 = 3.5 * nivel;
      for (int c = 0; c < columnas; ++c) barra(6.0 * c, z0, 6.0 * c, z1, 2e-4 + 1e-5 * c);
      for (int c = 0; c + 1 < columnas; ++c) {
        TBarra& v = barra(6.0 * c, z1, 6.0 * (c + 1), z1);
        carga(v, 20.0 + c, 25.0 - nivel, 0.5 * c);
        if ((c + nivel) % 3 == 0) v.RigidezUniones[10] = RigidezArticulacion;
        if ((c + nivel) % 4 == 1) v.RigidezUniones[4] = 3.5e3;
      }
      if (voladizo && nivel == 1) {
        TBarra& v = barra(6.0 * (columnas - 1), z1, 6.0 * columnas - 2.0, z1);
        v.RigidezUniones[4] = 0.0;  // a hinge without any stiffness
        carga(v, 5.0, 5.0);
      }
    }
    e.NumeraNudos();
    const std::vector<double> empotrado(6, FijoEliminacion);
    const std::vector<double> muelles = {FijoEliminacion, FijoEliminacion, 4.5e4,
                                         FijoEliminacion, 1.25e3, FijoEliminacion};
    for (int c = 0; c < columnas; ++c) apoyo(6.0 * c, 0.0, c % 2 == 0 ? empotrado : muelles);
  }

  // The band as it stands.
  std::vector<double> banda() const {
    std::vector<double> v;
    for (int r = 0; r < e.MatrizRigidez.filas; ++r) {
      const auto fila = e.MatrizRigidez.datos[r];
      v.insert(v.end(), fila.begin(), fila.end());
    }
    return v;
  }

  // EliminaFila row by row, stopping where ReduceMatrizBanda finds a singular pivot.
  void reduce_paso_a_paso() {
    const std::int32_t b = e.AnchoBanda;
    std::vector<double> diagonales;
    for (int r = 0; r < e.MatrizRigidez.filas; ++r)
      diagonales.push_back(std::fabs(e.MatrizRigidez.datos[r][6 * b + r % 6]));
    for (std::int32_t n = 0; n < e.NumNudos; ++n)
      for (int i = 0; i < 6; ++i) {
        const double p = e.MatrizRigidez.datos[6 * n + i][6 * b + i];
        if (!std::isfinite(p) || std::fabs(p) <= PivoteNulo ||
            std::fabs(p) <= PivoteNuloRelativo * diagonales[6 * n + i])
          return;
        e.EliminaFila(n, i);
      }
  }

  TEstructura e;
};

// Bit for bit: +0.0 and -0.0 apart, NaN equal to itself.
void iguales_bit_a_bit(const std::vector<double>& hecho, const std::vector<double>& esperado) {
  ASSERT_EQ(hecho.size(), esperado.size());
  std::size_t distintos = 0, primero = 0;
  for (std::size_t k = 0; k < hecho.size(); ++k)
    if (std::bit_cast<std::uint64_t>(hecho[k]) != std::bit_cast<std::uint64_t>(esperado[k]) &&
        distintos++ == 0)
      primero = k;
  EXPECT_EQ(distintos, 0u) << "primera entrada distinta " << primero << ": " << hecho[primero]
                           << " en vez de " << esperado[primero];
}

TEST_F(EliminacionBanda, PorBloquesComoFilaAFila) {
  struct Caso {
    const char* nombre;
    int columnas, niveles;
    bool voladizo;  // a mechanism in the middle of a node
  };
  const Caso casos[] = {
      {"una línea de pilares", 1, 6, false},
      {"banda de 3 nudos", 2, 7, false},
      {"banda de 9 nudos", 5, 6, false},
      {"banda de 13 nudos, mecanismo en un nudo del medio", 7, 4, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    avisos_registrados().limpia();
    rejilla(c.columnas, c.niveles, c.voladizo);
    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    const std::vector<double> inicial = banda();
    reduce_paso_a_paso();
    const std::vector<double> esperado = banda();
    ASSERT_NE(esperado, inicial);

    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    ASSERT_TRUE(banda() == inicial);
    EXPECT_EQ(ReduceMatrizBanda(e), !c.voladizo);
    iguales_bit_a_bit(banda(), esperado);
    if (c.voladizo) {
      ASSERT_EQ(avisos().avisos.size(), 1u);
      EXPECT_NE(avisos().avisos[0].texto.find("(el giro Y del nudo "), std::string::npos)
          << avisos().avisos[0].texto;
      EXPECT_TRUE(e.VectorDesplazamientos.empty());
    } else {
      EXPECT_TRUE(avisos().avisos.empty());
    }
  }
}

// The reactions need no second assembly: the rows of the supported degrees of freedom that the
// solution's assembly kept give them to the last bit, for either form of assembly, fixed and
// elastic supports; a second assembly without elastic supports still gives the same.
TEST_F(EliminacionBanda, ReaccionesSinSegundoEnsamblaje) {
  for (const bool por_nudos : {true, false}) {
    SCOPED_TRACE(por_nudos ? "ensamblaje por nudos" : "rigidez y cargas aparte");
    e = TEstructura();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    rejilla(3, 4, false);
    auto resuelve = [&] {
      if (por_nudos) {
        e.EnsamblaRigidezPorNudos(true);
      } else {
        e.EnsamblaMatrizRigidez(true);
        e.EnsamblaVectorCargas();
      }
      e.AplicaCoacciones();
      ASSERT_TRUE(e.ResuelveSistema());
      e.CalculaEsfuerzos();
    };
    auto reacciones = [&] {
      std::vector<double> r;
      for (const TNudo& n : e.Nudos)
        for (int i = 0; i < 6; ++i) r.push_back(n.Reacciones[i]);
      return r;
    };
    resuelve();
    e.EnsamblaRigidezPorNudos(false);
    e.CalculaReacciones();
    const std::vector<double> esperado = reacciones();
    double suma_z = 0.0;
    for (const TNudo& n : e.Nudos) suma_z += n.Reacciones[2];
    ASSERT_GT(suma_z, 100.0);  // the beams' loads reach the ground

    for (TNudo& n : e.Nudos)
      for (int i = 0; i < 6; ++i) n.Reacciones[i] = 0.0;
    resuelve();
    e.MatrizRigidez = TMatriz();  // freed, as the handbook does
    e.CalculaReacciones();
    iguales_bit_a_bit(reacciones(), esperado);
  }
}

}  // namespace

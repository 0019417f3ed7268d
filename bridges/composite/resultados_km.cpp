// Result selections of single load cases and the load-test cases of the frame program.

#include "bridges/composite/resultados_km.hpp"

#include <vector>

#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "common/texto.hpp"

namespace {

// Shared by escribe_cabeza_resultados and the kmr2.inp writer, so a change here reaches every
// result file written below.
const char* const kLineaD = "D V 'M' A 'M' 'T' S 'M' 'T' R 'M' 'T'";

std::string entero_resultados(long long n) { return entero_a_texto(n); }
std::string entero_resultados(long long n, int ancho) {
  return alinea_derecha(entero_a_texto(n), ancho);
}

// A label padded with blanks to 30 characters.
std::string etiqueta_30(const std::string& texto) {
  std::string s = texto;
  // Padding only: a text of 30 characters or more comes back whole, not cut.
  for (int k = longitud(texto); k < 30; ++k) s += ' ';
  return s;
}

// A list of case items after `inicio`: after every fifth item that is not the last the line is
// ended by a blank and " /" and the next line begins with one blank; `final` closes the list.
void escribe_lista_casos(TArchivoTexto& f, const std::string& inicio,
                         const std::vector<std::string>& items, const std::string& final) {
  std::string linea = inicio;
  const int n = static_cast<int>(items.size());
  for (int k = 1; k <= n; ++k) {
    linea += items[k - 1];
    // Twelve items give lines of 5, 5 and 2. With exactly ten, the tenth does not break the line,
    // because `final` must follow the last item on its own line. An empty list still writes
    // `inicio` and `final`.
    if (k % 5 == 0 && k != n) {
      f.escribe_linea(linea + "  /");
      linea = " ";
    }
  }
  f.escribe_linea(linea + final);
}

void escribe_bloque_nudos(TArchivoTexto& f, const std::string& cabeza) {
  const int n = NumeroVanos;
  const int d = DivisionesVano;
  f.escribe_linea(cabeza);
  f.escribe_linea();
  f.escribe_linea("V K     /");
  // Lists the first node of each span, then the end node of the last one: with 3 spans of 10
  // divisions, nodes 1, 11, 21 and 31. The last node is written outside the loop because its line
  // carries no "/".
  for (int s = 1; s <= n; ++s)
    f.escribe_linea("     " + entero_resultados((s - 1) * d + 1) + "  /");
  f.escribe_linea("     " + entero_resultados(n * d + 1));
  f.escribe_linea();
}

void escribe_cabeza_resultados(TArchivoTexto& f, const std::string& comentario,
                               const std::string& codigo) {
  f.escribe_linea();
  f.escribe_linea(comentario);
  f.escribe_linea();
  f.escribe_linea(codigo);
  f.escribe_linea();
  f.escribe_linea(kLineaD);
  f.escribe_linea();
}

// The order matters: the directive line comes first and the section selection that belongs to it
// follows at once.
void escribe_esfuerzo(TArchivoTexto& f, const char* linea) {
  f.escribe_linea(linea);
  escribe_seleccion_secciones_km(f);
}

// The title of load-test state j: "L '" + its name, the whole cut to 33 characters, then "' ".
std::string titulo_prueba(int j) { return copia("L '" + EstadosPrueba[j].nombre, 1, 33) + "' "; }

}  // namespace

void escribe_desplazamientos_apoyos_km(const std::string& carpeta) {
  const int n = NumeroVanos;
  escribe_archivo_km(carpeta, "kmr2.inp", [&](TArchivoTexto& f) {
    f.escribe_linea();
    f.escribe_linea("/ Resultados de desplazamientos apoyos para dimensionamiento");
    f.escribe_linea("/ de aparatos de apoyo");
    f.escribe_linea();
    f.escribe_linea("R 'DESP'");
    f.escribe_linea();
    f.escribe_linea(kLineaD);
    f.escribe_linea();
    f.escribe_linea();
    // Case numbers depend on the number of spans n: for n = 3 the last three blocks ask for cases
    // 18, 20 and 21. The numbers must agree with those under which the cases are written, as
    // caso_escrito looks them up by number.
    const struct {
      const char* texto;
      int caso;
    } bloques[] = {{"L 'desplazamientos pretensado' ", kCasoDummy},
                   {"L 'desplazamientos temperatura' ", 4 * n + 6},
                   {"L 'desplazamientos reológicas' ", 4 * n + 8},
                   {"L 'desplazamientos frenado' ", 4 * n + 9}};
    for (const auto& b : bloques) {
      // The prestress block needs both conditions: at least one prestress family and a written
      // case. The other blocks depend on the second one alone.
      if (b.caso == kCasoDummy && NumeroFamiliasPretensado <= 0) continue;
      if (!caso_escrito(kFamiliaAlzado, b.caso)) continue;
      escribe_bloque_nudos(f, b.texto + entero_resultados(b.caso));
    }
    f.escribe_linea("E");
  });
}

void escribe_hipotesis_individuales_pilas(const std::string& carpeta) {
  const int n = NumeroVanos;
  // escribe_hipotesis_individuales_sobrecargas uses the same file name, so `carpeta` is what tells
  // the two files apart.
  escribe_archivo_km(carpeta, "kmr4.inp", [&](TArchivoTexto& f) {
    escribe_cabeza_resultados(f, "/Hip individuales del proceso constructivo", "R 'INDI'");
    const struct {
      const char* texto;
      int caso;
    } hipotesis[] = {{"Temperatura uniforme", 4 * n + 6},  {"Gradiente de temperatura", 4 * n + 7},
                     {"Reológicas", 4 * n + 8},            {"Frenado", 4 * n + 9},
                     {"Viento longitudinal", 4 * n + 10},  {"Viento transversal", 4 * n + 11}};
    for (const auto& h : hipotesis) {
      // The set leaves the gradient's number free: a block naming a case without a file is left
      // out.
      if (!caso_escrito(kFamiliaAlzado, h.caso)) continue;
      f.escribe_linea("L '" + etiqueta_30(h.texto) + "'  " + entero_resultados(h.caso));
      f.escribe_linea("A K A");
      escribe_seleccion_secciones_km(f);
    }
    if (DescensoApoyos != 0.0) {
      std::vector<std::string> casos;
      for (int k = 1; k <= n + 1; ++k) {
        // One case per support line, n + 1 in all, numbered straight after the transverse wind
        // case 4n + 11. For n = 3 they are 24 to 27.
        const int c = 4 * n + 11 + k;
        if (caso_escrito(kFamiliaAlzado, c)) casos.push_back(entero_resultados(c));
      }
      // Without a single written case the whole envelope is left out, since its list would name
      // nothing.
      if (!casos.empty()) {
        f.escribe_linea("G 'Envolvente dda          ' /");
        f.escribe_linea("/ dda");
        // The joining "O" is added only after the unwritten cases have been dropped. The first
        // case that remains therefore gets the blanks, even when it is not the first by number.
        for (std::size_t k = 0; k < casos.size(); ++k)
          casos[k] = (k == 0 ? "    " : "  O ") + casos[k];
        escribe_lista_casos(f, " ", casos, "  ");
        f.escribe_linea();
        escribe_esfuerzo(f, "S N /");
        f.escribe_linea();
        escribe_esfuerzo(f, "S M Y /");
        f.escribe_linea();
        escribe_esfuerzo(f, "S V Z /");
      }
    }
    f.escribe_linea();
    f.escribe_linea();
    f.escribe_linea();
    f.escribe_linea("E");
  });
}

void escribe_hipotesis_individuales_sobrecargas(const std::string& carpeta) {
  // Numbers run over the m loaded spans, not over all spans: two distributed cases per loaded span
  // from 4 on, then six vehicle cases per loaded span. For m = 3 they are 4 to 9 and 10 to 27.
  const int m = vanos_con_sobrecarga();
  escribe_archivo_km(carpeta, "kmr4.inp", [&](TArchivoTexto& f) {
    escribe_cabeza_resultados(f, "/Hip individuales de sobrecargas", "R 'INDI'");
    f.escribe_linea("G 'Envolvente sobrecargas      ' /");
    f.escribe_linea();
    f.escribe_linea("/ sobrecarga repartida");
    std::vector<std::string> repartida;
    for (int i = 1; i <= 2 * m; ++i)
      repartida.push_back((i == 1 ? "    " : "  P ") + entero_resultados(i + 3));
    escribe_lista_casos(f, " ", repartida, " /");
    f.escribe_linea("/ carro");
    // The first vehicle case is joined to the distributed list with "P" and the others with "O",
    // so this list only makes sense right after the distributed one. Here the cases are listed
    // without asking caso_escrito.
    std::vector<std::string> carro;
    for (int i = 1; i <= 6 * m; ++i)
      carro.push_back((i == 1 ? "  P " : " O ") + entero_resultados(2 * m + 3 + i));
    escribe_lista_casos(f, "", carro, "  ");
    f.escribe_linea();
    escribe_esfuerzo(f, "S N /");
    f.escribe_linea();
    escribe_esfuerzo(f, "S M Y /");
    f.escribe_linea();
    escribe_esfuerzo(f, "S V Z /");
    f.escribe_linea();
    f.escribe_linea();
    escribe_esfuerzo(f, "S M X /");
    f.escribe_linea();
    f.escribe_linea("E");
  });
}

void escribe_desplazamientos_frecuentes(const std::string& carpeta) {
  // Keep this call ahead of the two factors, which are read from HipotesisTablero after it.
  lee_materiales_elu_els_zevu(CabecerasHipotesisTablero);
  const double fu = HipotesisTablero[4].els[2] * HipotesisTablero[4].els[4];
  const double fc = HipotesisTablero[5].els[2] * HipotesisTablero[5].els[4];
  const int m = vanos_con_sobrecarga();
  escribe_archivo_km(carpeta, "kmr3.inp", [&](TArchivoTexto& f) {
    escribe_cabeza_resultados(f, "/Desplazamientos:combinaci¢n frecuente de sobrecargas",
                              "R 'DESP'");
    // The cases of the r-th loaded span (r from 0): distributed 4 + 2r and 5 + 2r, the vehicle at
    // mid-span 2m + 6 + 6r. With every span loaded these are 2s + 2, 2s + 3 and 2n + 6s.
    int r = 0;
    for (int s = 1; s <= NumeroVanos; ++s) {
      if (!vano_con_sobrecarga(s)) continue;
      // r advances for each loaded span, before the check for written files, so a skipped block
      // does not shift the numbers of later spans. With spans 1 and 3 loaded, span 3 gets cases 6
      // and 7.
      const int c = 4 + 2 * r++;
      // One line combines both distributed cases, so the block is dropped if either is unwritten.
      if (!caso_escrito(kFamiliaTableroEls, c) || !caso_escrito(kFamiliaTableroEls, c + 1))
        continue;
      f.escribe_linea();
      f.escribe_linea("L 'Sobrecarga de uso en vano   '  " + entero_resultados(c, 5) +
                      numero_km(fu, 5, 1) + entero_resultados(c + 1, 5) + numero_km(fu, 5, 1));
      f.escribe_linea("V K A");
    }
    // The count of loaded spans starts again for the vehicle blocks; carrying it on would name
    // cases past the right ones.
    r = 0;
    for (int s = 1; s <= NumeroVanos; ++s) {
      if (!vano_con_sobrecarga(s)) continue;
      // The third of the six vehicle cases of the span. With two loaded spans the numbers are 10
      // and 16.
      const int c = 2 * m + 6 + 6 * r++;
      if (!caso_escrito(kFamiliaTableroEls, c)) continue;
      f.escribe_linea();
      f.escribe_linea("L 'Carro en centro de vano   '  " + entero_resultados(c, 5) +
                      numero_km(fc, 5, 1));
      f.escribe_linea("V K A");
    }
    f.escribe_linea("E");
  });
}

void escribe_hipotesis_prueba_carga(const std::string& carpeta, int j) {
  const estado_prueba& estado = EstadosPrueba[j];
  const camion& c = CamionPruebaCarga;
  const int N = c.num_ejes;
  const double d4 = DimensionesCamionPrueba[3];
  double separaciones = 0.0;
  for (int q = 1; q <= N - 1; ++q) separaciones += c.separacion[q];
  // What remains of the length once d4 and the axle spacings are taken off, that is, the distance
  // from the other end of the vehicle to axle 1. A length of 9, d4 of 1.5 and spacings 3.5 and 1.5
  // leave 2.5.
  const double d_tras = DimensionesCamionPrueba[2] - d4 - separaciones;
  const std::string barras = " R 1 - " + entero_resultados(NumeroVanos * DivisionesVano);
  escribe_archivo_km(carpeta, "kmb" + entero_resultados(j) + ".inp", [&](TArchivoTexto& f) {
    f.escribe_linea();
    f.escribe_linea(titulo_prueba(j));
    f.escribe_linea();
    f.escribe_linea("/ Prueba de carga: hipótesis " + entero_resultados(j));
    f.escribe_linea();
    for (int t = 1; t <= estado.numero_vehiculos; ++t) {
      const vehiculo_estado_prueba& v = estado.vehiculos[t];
      const bool invertido = v.codigo != 0;
      // valor_1 is where the vehicle begins along the deck; the first axle met lies one end
      // distance further on. With the lengths above, the axles stand at 2.5, 6 and 7.5 from
      // valor_1, or at 1.5, 3 and 6.5 when reversed.
      double x = v.valor_1 + (invertido ? d4 : d_tras);
      for (int q = 1; q <= N; ++q) {
        // Reversed, the axles go from the last to the first, each after the spacing behind it.
        if (q > 1) x += invertido ? c.separacion[N - q + 1] : c.separacion[q - 1];
        // The load index must mirror the spacing index above: reversed, step q is axle N - q + 1,
        // so each load stays with its own axle.
        const double P = invertido ? c.carga_eje[N - q + 1] : c.carga_eje[q];
        f.escribe_linea("S K G Z K " + numero_km(-P, 1, 3) + " " + numero_km(x, 1, 3) + barras);
        // The same axle also gives a moment, its load times valor_2 as lever arm, at the same x as
        // the force.
        f.escribe_linea("S M L X K " + numero_km(P * v.valor_2, 1, 3) + " " + numero_km(x, 1, 3) +
                        barras);
      }
    }
    f.escribe_linea();
    f.escribe_linea("E");
  });
}

void escribe_resultados_prueba_carga(const std::string& carpeta) {
  const int nd = NumeroVanos * DivisionesVano;
  escribe_archivo_km(carpeta, "kmr.inp", [&](TArchivoTexto& f) {
    escribe_cabeza_resultados(f, "/Resultados de la prueba de carga", "R 'PDC'");
    for (int j = 1; j <= NumeroEstadosPrueba; ++j) {
      f.escribe_linea();
      // The state number j closes the title and is also the number in the name kmb<j>.inp, so the
      // results of state j refer to the loads written by escribe_hipotesis_prueba_carga for the
      // same j.
      f.escribe_linea(titulo_prueba(j) + entero_resultados(j));
      f.escribe_linea();
      // There is one node more than there are bars: 3 spans of 10 divisions give nodes 1 to 31
      // here and bars 1 to 30 below.
      f.escribe_linea("V K 1 - " + entero_resultados(nd + 1) + " B");
      f.escribe_linea("A K A");
      f.escribe_linea("S I 2 S 1 - " + entero_resultados(nd));
    }
    f.escribe_linea();
    f.escribe_linea("E");
  });
}

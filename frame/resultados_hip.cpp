// Results of the load hypotheses, their envelopes and the envelope records; the classification of a
// bar by its section's name; the load-family factors of a keyword block.
//
// An envelope is built one group of the definition table at a time. Each admitted row of the
// group gives two parts, a positive one and a negative one (bars x 12, from 0), made from the
// results of its hypothesis after the row's load character; the group's sums of those parts are
// then merged into the running envelopes end by end: an end of the maximum envelope takes the
// group's six forces at that end when the group's component k is greater there, an end of the
// minimum envelope when it is smaller. Every end is handled on its own, so the envelope of one end
// and that of the other may come from different groups.

#include "frame/resultados_hip.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "ui/dataset.hpp"

namespace {

// Log of the header search of the load families.
constexpr const char* LogCoeficientes = "RUd.LOG";

// Columns where the two ends of a bar begin in an envelope row.
constexpr int ColumnaExtremo[2] = {0, 6};

// A matrix of `filas` bars x 12 filled with `valor`.
TMatriz matriz_barras(int filas, double valor) {
  TMatriz m;
  dimensiona_matriz(m, filas, 12, valor);
  return m;
}

// Adds f·(the six forces of result r at one end of bar i) to that end of `m`.
void suma_extremo(TMatriz& m, int i, int c0, double f, const TMatriz& r) {
  for (int j = 0; j < 6; ++j) m.datos[i][c0 + j] += f * r.datos[c0 + j][0];
}

// Sets that end of `m` to f·(the result's six forces at it).
void fija_extremo(TMatriz& m, int i, int c0, double f, const TMatriz& r) {
  for (int j = 0; j < 6; ++j) m.datos[i][c0 + j] = f * r.datos[c0 + j][0];
}

// Merges `parte` into the running extremes: an end of `maxima` takes the part's six values there
// when the part's component (offset `k` from the end's first column) is greater; an end of `minima`
// when it is smaller.
void fusiona(TMatriz& maxima, TMatriz& minima, const TMatriz& parte_max, const TMatriz& parte_min,
             int k) {
  for (int i = 0; i < maxima.filas; ++i) {
    for (int c0 : ColumnaExtremo) {
      if (maxima.datos[i][c0 + k] < parte_max.datos[i][c0 + k])
        for (int j = 0; j < 6; ++j) maxima.datos[i][c0 + j] = parte_max.datos[i][c0 + j];
      if (parte_min.datos[i][c0 + k] < minima.datos[i][c0 + k])
        for (int j = 0; j < 6; ++j) minima.datos[i][c0 + j] = parte_min.datos[i][c0 + j];
    }
  }
}

// One row of the definition table.
struct FilaDefinicion {
  std::int32_t hipotesis = 0;
  double gd = 0.0;  // unfavourable factor
  double gf = 0.0;  // favourable factor
  char tipo = ' ';
};

// The two parts (positive and negative) of one definition row over `barras` bars, for component
// offset k (0 to 5). A caso of 0 takes every result of the hypothesis; otherwise only those of
// that sub-case (rows of character C).
void parte_de_fila(const Arreglo<TResultadosHip>& resultados, const FilaDefinicion& fila, int k,
                   int barras, int caso, TMatriz& pmax, TMatriz& pmin) {
  pmax = matriz_barras(barras, 0.0);
  pmin = matriz_barras(barras, 0.0);
  const char t = fila.tipo;
  const bool exclusiva = t == 'E' || t == 'e';
  if (exclusiva) {
    // For each end the result of the greatest and the one of the smallest factored component.
    for (int i = 0; i < barras; ++i) {
      for (int c0 : ColumnaExtremo) {
        double mayor = -ExtremoInicialEnvolvente, menor = ExtremoInicialEnvolvente;
        for (const TResultadosHip& r : resultados) {
          if (r.NumHipotesis != fila.hipotesis) continue;
          const TMatriz& e = r.Esfuerzos[i];
          const double v = fila.gd * e.datos[c0 + k][0];
          if (v > mayor) {
            mayor = v;
            fija_extremo(pmax, i, c0, fila.gd, e);
          }
          if (v < menor) {
            menor = v;
            fija_extremo(pmin, i, c0, fila.gd, e);
          }
        }
      }
    }
    return;
  }
  const bool permanente = t == 'P' || t == 'p';
  const bool reversible = t == 'R' || t == 'r';
  const bool con_casos = t == 'C' || t == 'c';
  if (!permanente && !reversible && !con_casos) return;
  for (const TResultadosHip& r : resultados) {
    if (r.NumHipotesis != fila.hipotesis) continue;
    if (con_casos && r.Caso != caso) continue;
    for (int i = 0; i < barras; ++i) {
      const TMatriz& e = r.Esfuerzos[i];
      for (int c0 : ColumnaExtremo) {
        const double fk = e.datos[c0 + k][0];
        if (fk == 0.0) continue;
        const bool positivo = fk > 0.0;
        if (permanente) {
          suma_extremo(pmax, i, c0, positivo ? fila.gd : fila.gf, e);
          suma_extremo(pmin, i, c0, positivo ? fila.gf : fila.gd, e);
        } else if (reversible) {
          suma_extremo(pmax, i, c0, positivo ? fila.gd : -fila.gd, e);
          suma_extremo(pmin, i, c0, positivo ? -fila.gd : fila.gd, e);
        } else {
          suma_extremo(positivo ? pmax : pmin, i, c0, fila.gd, e);
        }
      }
    }
  }
}

// The parts of a row: for character C the envelope of its sub-cases 1 to num_casos (1 alone when
// num_casos < 1), merged into parts that start at 0; otherwise the row's own parts.
void partes_fila(const Arreglo<TResultadosHip>& resultados, const FilaDefinicion& fila, int k,
                 int barras, int num_casos, TMatriz& pmax, TMatriz& pmin) {
  if (fila.tipo != 'C' && fila.tipo != 'c') {
    parte_de_fila(resultados, fila, k, barras, 0, pmax, pmin);
    return;
  }
  pmax = matriz_barras(barras, 0.0);
  pmin = matriz_barras(barras, 0.0);
  TMatriz cmax, cmin;
  const int casos = num_casos < 1 ? 1 : num_casos;
  for (int c = 1; c <= casos; ++c) {
    parte_de_fila(resultados, fila, k, barras, c, cmax, cmin);
    fusiona(pmax, pmin, cmax, cmin, k);
  }
}

// Whether a hypothesis number is in the admitted set (0 to 255).
bool admitida(std::int32_t n, const THipotesisAdmitidas& admitidas) {
  return n >= 0 && static_cast<std::size_t>(n) < admitidas.size() && admitidas.test(n);
}

// The field of a dataset, or the end of the request naming it.
ui::Campo& campo(const ui::DataSet& d, const char* nombre) { return d.FieldByName(nombre); }

// Whether a line begins with a text (exactly, letter case as written).
bool empieza(const std::string& linea, std::string_view texto) { return linea.starts_with(texto); }

// Reads `cuantos` factors from the line of the block that follows its first line beginning with
// `clave`; absent or unreadable factors keep their defaults.
void lee_factores(const std::vector<std::string>& bloque, std::string_view clave, int desde,
                  int cuantos, TCoeficientesCarga& coeficientes) {
  for (std::size_t l = 0; l < bloque.size(); ++l) {
    if (!empieza(bloque[l], clave)) continue;
    if (l + 1 >= bloque.size()) return;
    TCampos campos;
    int n = 0;
    separa_campos(bloque[l + 1], ' ', n, campos);
    for (int j = 0; j < cuantos; ++j) {
      const int indice = desde + j;
      bool ok = false;
      double v = 0.0;
      lee_real_defecto(campos[j + 1], v, ok, CoeficientesCargaDefecto[indice]);
      coeficientes[indice] = v;
    }
    return;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Results of one hypothesis

void TResultadosHip::Create() {
  Esfuerzos.clear();
  if (NumBarras <= 0) return;
  Esfuerzos.fija_longitud(NumBarras);
  for (TMatriz& m : Esfuerzos) dimensiona_matriz(m, 12, 1, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Envelopes

void TResultadosHips::CalculaEnvolvente(int componente, ui::DataSet& definicion, int num_grupos,
                                        TMatriz& maxima, TMatriz& minima, int num_casos,
                                        const THipotesisAdmitidas& admitidas) const {
  if (componente < 1 || componente > 6)
    throw ErrorRango("Componente de esfuerzo fuera de rango (1 a 6): " +
                     entero_a_texto(componente));
  const int k = componente - 1;

  // With no results there is nothing to combine: envelopes without rows.
  const int barras = Resultados.empty() ? 0 : std::max(Resultados[0].NumBarras, 0);
  for (const TResultadosHip& r : Resultados) {
    if (r.Esfuerzos.longitud() != barras)
      throw ErrorRango("La hipótesis " + r.Nombre + " tiene esfuerzos de " +
                       entero_a_texto(r.Esfuerzos.longitud()) + " barras y la envolvente " +
                       entero_a_texto(barras));
  }

  TMatriz env_max = matriz_barras(barras, -ExtremoInicialEnvolvente);
  TMatriz env_min = matriz_barras(barras, ExtremoInicialEnvolvente);
  if (barras > 0) {
    ui::Campo& id = campo(definicion, "IdNum");
    ui::Campo& gf = campo(definicion, "PsixGf");
    ui::Campo& gd = campo(definicion, "PsixGd");
    ui::Campo& tipo = campo(definicion, "Tipo Carga");
    try {
      TMatriz smax, smin, pmax, pmin;
      for (int g = 1; g <= num_grupos; ++g) {
        definicion.SetFilter("Alt.=" + entero_a_texto(g));
        definicion.SetFiltered(true);
        smax = matriz_barras(barras, 0.0);
        smin = matriz_barras(barras, 0.0);
        for (definicion.First(); !definicion.Eof(); definicion.Next()) {
          FilaDefinicion fila;
          fila.hipotesis = id.AsInteger();
          if (!admitida(fila.hipotesis, admitidas)) continue;
          fila.gd = gd.AsFloat();
          fila.gf = gf.AsFloat();
          const std::string t = tipo.AsString();
          fila.tipo = t.empty() ? ' ' : t[0];
          partes_fila(Resultados, fila, k, barras, num_casos, pmax, pmin);
          suma_matrices(smax, pmax, smax);
          suma_matrices(smin, pmin, smin);
        }
        fusiona(env_max, env_min, smax, smin, k);
      }
    } catch (...) {
      // The table is left unfiltered whatever ended the combination.
      definicion.SetFiltered(false);
      throw;
    }
    definicion.SetFiltered(false);
  }
  maxima = std::move(env_max);
  minima = std::move(env_min);
}

void TResultadosHips::EscribeEnvolvente(const TEstructura& estructura, const TMatriz& maxima,
                                        const TMatriz& minima, ui::DataSet& resultados) const {
  // Everything that can fail is checked before the dataset is touched.
  const int barras = maxima.filas;
  if (barras > 0) {
    const int n = std::min<int>(estructura.NumBarras, estructura.Barras.longitud());
    if (minima.filas != barras || maxima.columnas < 12 || minima.columnas < 12 || barras != n)
      throw ErrorRango("La envolvente (" + entero_a_texto(maxima.filas) + " y " +
                       entero_a_texto(minima.filas) + " barras) no corresponde a la estructura (" +
                       entero_a_texto(n) + " barras)");
  }
  std::array<ui::Campo*, CamposResultadosEnvolvente.size()> c{};
  for (std::size_t j = 0; j < c.size(); ++j)
    c[j] = &campo(resultados, CamposResultadosEnvolvente[j]);
  ui::Campo &barra_f = *c[0], &seccion_f = *c[1], &valor_f = *c[2], &nombre_sec_f = *c[9],
            &x_f = *c[10], &y_f = *c[11], &z_f = *c[12], &tipo_f = *c[13], &vano_f = *c[14],
            &viga_f = *c[15], &grupo_f = *c[16];
  ui::Campo* fuerza_f[6] = {c[3], c[4], c[5], c[6], c[7], c[8]};

  resultados.SetFiltered(false);
  resultados.EmptyDataSet();
  for (int i = 0; i < barras; ++i) {
    const TBarra& b = estructura.Barras[i];
    const std::string seccion = b.Secciones.empty() ? std::string() : b.Secciones[0].nombre_archivo;
    // Each bar is classified afresh: a bar whose section names no kind gets no kind, not the
    // previous bar's.
    std::string tipo_barra, vano, num_viga;
    clasifica_barra_por_seccion(seccion, b.Nombre, tipo_barra, vano, num_viga);
    for (int extremo = 0; extremo < 2; ++extremo) {
      const TNudo& nudo = extremo == 0 ? b.NudoI : b.NudoF;
      for (int m = 0; m < 2; ++m) {
        const TMatriz& env = m == 0 ? maxima : minima;
        resultados.Append();
        barra_f.SetAsInteger(i + 1);
        seccion_f.SetAsString(extremo == 0 ? "I" : "F");
        valor_f.SetAsString(m == 0 ? "Max" : "Min");
        for (int j = 0; j < 6; ++j)
          fuerza_f[j]->SetAsString(formatea_fijo(env.datos[i][ColumnaExtremo[extremo] + j], 3));
        nombre_sec_f.SetAsString(seccion);
        x_f.SetAsString(formatea_fijo(nudo.X, 3));
        y_f.SetAsString(formatea_fijo(nudo.Y, 3));
        z_f.SetAsString(formatea_fijo(nudo.Z, 3));
        tipo_f.SetAsString(tipo_barra);
        vano_f.SetAsString(vano);
        viga_f.SetAsString(num_viga);
        grupo_f.SetAsString(b.Grupo);
        resultados.Post();
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Classification of a bar

void clasifica_barra_por_seccion(const std::string& seccion, const std::string& barra,
                                 std::string& tipo_barra, std::string& vano,
                                 std::string& num_viga) {
  if (contiene(seccion, "Rect")) {
    tipo_barra = "Losa";
    num_viga = "-";
  } else if (contiene(seccion, "Viga")) {
    tipo_barra = "Viga";
    const int punto = posicion(".", seccion);
    const std::string parte = punto > 0 ? copia(seccion, 1, punto - 1) : seccion;
    const int p = posicion("Viga", parte);
    num_viga = p > 0 ? copia(parte, p + 4, 2) : std::string();
    const std::string segundo = caracter(num_viga, 2);
    const bool digito = segundo.size() == 1 && segundo[0] >= '0' && segundo[0] <= '9';
    if (!digito) num_viga = caracter(num_viga, 1);
  } else if (contiene(seccion, "RIG")) {
    tipo_barra = "Rig";
    num_viga = "-";
  }
  // The span is the last "-" part of the name itself: the "|" parts that follow it (the bar's
  // group) are not part of it.
  const std::string nombre = barra.substr(0, barra.find('|'));
  const std::size_t guion = nombre.rfind('-');
  const std::string ultima = guion == std::string::npos ? nombre : nombre.substr(guion + 1);
  int v = 1;
  bool ok = false;
  lee_entero_defecto(ultima, 1, v, ok);
  vano = entero_a_texto(v);
}

// ---------------------------------------------------------------------------------------------
// Load-family factors

void lee_coeficientes_log(const std::string& archivo, const std::string& cabecera,
                          std::string& nombre, TCoeficientesCarga& coeficientes) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) detiene_programa();  // the opener has shown why
  cabecera_log(cabecera, f, LogCoeficientes);
  nombre = f.lee_linea();

  // The block ends at the next header: a factor line missing from it is never taken from the
  // block that follows.
  std::vector<std::string> bloque;
  while (!f.fin_archivo()) {
    std::string linea = f.lee_linea();
    if (empieza(linea, "**")) break;
    bloque.push_back(std::move(linea));
  }
  f.cierra();

  coeficientes = CoeficientesCargaDefecto;
  lee_factores(bloque, "*ELU", 0, 6, coeficientes);
  lee_factores(bloque, "*ELS", 6, 2, coeficientes);
  lee_factores(bloque, "*ACC", 8, 2, coeficientes);
}

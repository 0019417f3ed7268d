#include "bridges/beam/definicion_envolventes.hpp"

#include <algorithm>
#include <vector>

#include "bridges/beam/tipos_carga_puente.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"

namespace bridges::beam {

namespace {

constexpr const char* LogEnvolventes = "RUd.LOG";
// Load types that can take part in an envelope: the columns of the presence and factor tables.
constexpr int NumTiposEnvolvente = 15;
// Words a line of the block holds at most: the first line's count and one type an envelope.
constexpr int MaxPalabrasLinea = kMaxEnvolventesBloque + 1;

// The words of a line (blank-separated), at most `maximo`; what follows is not read.
std::vector<std::string> palabras(const std::string& linea, int maximo) {
  std::vector<std::string> w;
  std::size_t i = 0;
  while (static_cast<int>(w.size()) < maximo) {
    while (i < linea.size() && static_cast<unsigned char>(linea[i]) <= ' ') ++i;
    if (i >= linea.size()) break;
    const std::size_t j = linea.find(' ', i);
    std::string p = linea.substr(i, j == std::string::npos ? std::string::npos : j - i);
    while (!p.empty() && static_cast<unsigned char>(p.back()) <= ' ') p.pop_back();
    w.push_back(std::move(p));
    if (j == std::string::npos) break;
    i = j;
  }
  return w;
}

double real_de_campo(const ui::DataSet& tabla, const char* campo) {
  double valor = 0.0;
  bool ok = false;
  lee_real_defecto(tabla.FieldByName(campo).AsString(), valor, ok, 0.0);
  return valor;
}

// ψ of the current load-type record chosen by the first letter of a code word.
double psi_por_letra(char letra, const ui::DataSet& tipos) {
  switch (letra) {
    case 'R':
      return real_de_campo(tipos, "Psi0");
    case 'F':
      return real_de_campo(tipos, "Psi1");
    case 'P':
      return real_de_campo(tipos, "Psi2");
    case 'E':
      return real_de_campo(tipos, "FactAdd");
    default:
      return 1.0;  // "K" and any other letter
  }
}

struct FilaEnvolvente {
  int alternativa;
  int id_num;
  std::string hipotesis, psi_gf, psi_gd, tipo_carga;
};

}  // namespace

void define_tabla_definicion_envolvente(ui::DataSet& tabla) {
  tabla.FieldDefs.Add("Alt.", ui::TipoCampo::ftInteger,
                      ui::Admite::entero_entre(1, kMaxEnvolventesBloque));
  tabla.FieldDefs.Add("IdNum", ui::TipoCampo::ftInteger,
                      ui::Admite::entero_entre(1, static_cast<int>(TiposCargaPuente.size())));
  tabla.FieldDefs.Add("Hipotesis", ui::TipoCampo::ftString, 40);
  tabla.FieldDefs.Add("PsixGf", ui::TipoCampo::ftString, 20);
  tabla.FieldDefs.Add("PsixGd", ui::TipoCampo::ftString, 20);
  tabla.FieldDefs.Add("Tipo Carga", ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void lee_definicion_envolvente(const std::string& archivo, const std::string& cabecera,
                               ui::DataSet& tipos, int& num_envolventes, TMatriz& presencia,
                               TMatriz& factores, TReales& gamma_fav, TReales& gamma_desf) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) detiene_programa();  // the opener has shown why
  cabecera_log(cabecera, f, LogEnvolventes);

  const std::vector<std::string> primera = palabras(f.lee_linea(), MaxPalabrasLinea);
  auto palabra_primera = [&](int k) {  // word k from 1; "" past the line
    return k >= 1 && k <= static_cast<int>(primera.size()) ? primera[k - 1] : std::string();
  };
  bool ok = false;
  int n = 1;
  lee_entero_defecto(palabra_primera(1), 1, n, ok);
  // The first line has room for the types of 79 envelopes at most: a count beyond that (or below
  // zero) is no block's, and is held to what the line can describe.
  n = std::clamp(n, 0, kMaxEnvolventesBloque);
  num_envolventes = n;

  dimensiona_matriz(presencia, n, NumTiposEnvolvente, 0.0);
  dimensiona_matriz(factores, n, NumTiposEnvolvente, 0.0);
  gamma_fav.assign(NumTiposEnvolvente, 0.0);
  gamma_desf.assign(NumTiposEnvolvente, 0.0);

  for (int e = 1; e <= n; ++e) {
    int tipo = 2;
    lee_entero_defecto(palabra_primera(e + 1), 2, tipo, ok);

    // Presence: words beyond the table's columns are ignored.
    const auto valores = palabras(f.lee_linea(), NumTiposEnvolvente);
    for (std::size_t j = 0; j < valores.size(); ++j) {
      double v = 1.0;
      lee_real_defecto(valores[j], v, ok, 1.0);
      presencia.datos[e - 1][static_cast<long long>(j)] = v;
    }

    // Factors: one load-type record a word, in order; a table with fewer records ends the line.
    const auto codigos = palabras(f.lee_linea(), NumTiposEnvolvente);
    tipos.First();
    for (std::size_t j = 0; j < codigos.size() && !tipos.Eof(); ++j) {
      factores.datos[e - 1][static_cast<long long>(j)] = psi_por_letra(codigos[j][0], tipos);
      const char* fav = nullptr;
      const char* desf = nullptr;
      if (tipo == 1) {
        fav = "GammaFavELS";
        desf = "GammaDesfELS";
      } else if (tipo == 2) {
        fav = "GammaFavELU";
        desf = "GammaDesfELU";
      } else if (tipo == 3) {
        fav = "GammaFavACC";
        desf = "GammaDesfACC";
      }
      if (fav != nullptr) {
        gamma_fav[static_cast<long long>(j)] = real_de_campo(tipos, fav);
        gamma_desf[static_cast<long long>(j)] = real_de_campo(tipos, desf);
      }
      tipos.Next();
    }
  }
  f.cierra();
}

void asigna_definicion_envolvente(const std::string& archivo, const std::string& cabecera,
                                  ui::DataSet& tipos, int& num_envolventes, ui::DataSet& t) {
  const int anteriores = num_envolventes;
  TMatriz presencia, factores;
  TReales gamma_fav, gamma_desf;
  std::vector<FilaEnvolvente> filas;
  try {
    lee_definicion_envolvente(archivo, cabecera, tipos, num_envolventes, presencia, factores,
                              gamma_fav, gamma_desf);
    // Every row is gathered before the table is touched: a halt on a missing load-type block
    // leaves the table as it was.
    for (int e = 1; e <= num_envolventes; ++e) {
      for (int i = 1; i <= NumTiposEnvolvente; ++i) {
        if (trunca(presencia.datos[e - 1][i - 1]) != 1) continue;
        FilaEnvolvente fila;
        fila.alternativa = e;
        tipos.SetFilter("IdNum =" + std::to_string(i));
        tipos.SetFiltered(true);
        fila.hipotesis = tipos.FieldByName("NombreHip").AsString();
        fila.id_num = tipos.FieldByName("IdNum").AsInteger();
        const double psi = factores.datos[e - 1][i - 1];
        fila.psi_gf = formatea_fijo(psi * gamma_fav[i - 1], 3);
        fila.psi_gd = formatea_fijo(psi * gamma_desf[i - 1], 3);
        tipos.SetFiltered(false);
        fila.tipo_carga = lee_tipo_carga(archivo, i);
        filas.push_back(std::move(fila));
      }
    }
  } catch (...) {
    tipos.SetFiltered(false);
    num_envolventes = anteriores;
    throw;
  }

  t.SetFiltered(false);
  t.EmptyDataSet();
  for (const FilaEnvolvente& fila : filas) {
    t.Append();
    t.FieldByName("Alt.").SetAsInteger(fila.alternativa);
    t.FieldByName("IdNum").SetAsInteger(fila.id_num);
    t.FieldByName("Hipotesis").SetAsString(fila.hipotesis);
    t.FieldByName("PsixGf").SetAsString(fila.psi_gf);
    t.FieldByName("PsixGd").SetAsString(fila.psi_gd);
    t.FieldByName("Tipo Carga").SetAsString(fila.tipo_carga);
    t.Post();
  }
  t.First();
}

}  // namespace bridges::beam

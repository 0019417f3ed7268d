// Project globals: where the current project lives.

#include "common/lstcondp.hpp"

std::string CarpetaProyecto;
std::string CarpetaPrograma;
std::string ArchivoDatos;
std::string BaseObra;
std::string NombreObra;
std::string TituloObra;
std::string CarpetaListado;
bool TrazaZir = false;
std::string ArchivoCpa;
std::string CarpetaKalmor;

void reinicia_lstcondp() {
  CarpetaProyecto.clear();
  CarpetaPrograma.clear();
  ArchivoDatos.clear();
  BaseObra.clear();
  NombreObra.clear();
  TituloObra.clear();
  CarpetaListado.clear();
  TrazaZir = false;
  ArchivoCpa.clear();
  CarpetaKalmor.clear();
}

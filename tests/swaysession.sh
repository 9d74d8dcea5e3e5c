# Sourced by tests that need a wlroots compositor: a headless sway with
# windows of chosen app ids. sway refuses to run as root, so under root the
# compositor and every client run as an unprivileged user (Q3_TEST_USER,
# default nobody) with a runtime directory of their own; otherwise as the
# current user. Every client gets a clean environment that names only this
# compositor.
# Needs: $work (a scratch directory the caller removes), $waylandwindow (the
# test window program). Provides: sway_start, sway_stop, as_sway_user,
# sway_msg, sway_focused_app_id, open_window, wait_for_lines, give_to_user.

if [ "$(id -u)" -eq 0 ]; then
  sway_user=${Q3_TEST_USER:-nobody}
  sway_group=$(id -gn "$sway_user")
  sway_identity=(setpriv --reuid="$sway_user" --regid="$sway_group" --clear-groups)
else
  sway_user=$(id -un)
  sway_identity=()
fi
sway_pid=
sway_runtime="$work/sway-runtime"
sway_home="$work/sway-home"
sway_wayland=
sway_ipc=

# Makes paths the test user writes (its files, capture files) its own.
give_to_user() {
  [ "$(id -u)" -ne 0 ] || chown -R "$sway_user:$sway_group" "$@"
}

# as_sway_user COMMAND…: runs COMMAND as the test user in the compositor's
# environment. Started in the background (or in any subshell) it takes the
# subshell's place, so $! is the command's own process and a signal sent
# there reaches it.
as_sway_user() {
  local replace=()
  [ "$BASHPID" = "$$" ] || replace=(exec)
  "${replace[@]}" "${sway_identity[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 HOME="$sway_home" \
    XDG_RUNTIME_DIR="$sway_runtime" WAYLAND_DISPLAY="$sway_wayland" SWAYSOCK="$sway_ipc" "$@"
}

# Starts the compositor; fails when it opens no sockets within 10 s. The
# headless backend with the software renderer, no input devices, no XWayland.
sway_start() {
  mkdir -p "$sway_runtime" "$sway_home"
  chmod 700 "$sway_runtime"
  cat > "$sway_home/config" << 'CONFIG'
xwayland disable
output HEADLESS-1 resolution 1024x768
CONFIG
  give_to_user "$sway_runtime" "$sway_home"
  "${sway_identity[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$sway_home" \
    XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=headless WLR_RENDERER=pixman \
    WLR_LIBINPUT_NO_DEVICES=1 sway -c "$sway_home/config" > "$work/sway.log" 2>&1 &
  sway_pid=$!
  local socket
  for _ in $(seq 100); do
    socket=$(find "$sway_runtime" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
    sway_ipc=$(find "$sway_runtime" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)
    if [ -n "$socket" ] && [ -n "$sway_ipc" ]; then
      sway_wayland=$socket
      return 0
    fi
    kill -0 "$sway_pid" 2> /dev/null || break
    sleep 0.1
  done
  echo "sway did not start:" >&2
  tail -n 20 "$work/sway.log" >&2
  return 1
}

sway_stop() {
  [ -n "$sway_pid" ] || return 0
  kill -TERM "$sway_pid" 2> /dev/null || true
  wait "$sway_pid" 2> /dev/null || true
  sway_pid=
}

sway_msg() {
  as_sway_user swaymsg "$@"
}

# The app id of the window that has the focus, from the compositor's own
# tree; empty when no window has it.
sway_focused_app_id() {
  sway_msg -t get_tree | python3 -c '
import json, sys
def focused(node):
    if node.get("focused"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = focused(child)
        if found:
            return found
node = focused(json.load(sys.stdin))
print((node or {}).get("app_id") or "")'
}

# Waits (at most 10 s) until FILE has at least COUNT lines.
wait_for_lines() {
  local file=$1 count=$2
  for _ in $(seq 100); do
    [ "$(wc -l < "$file" 2> /dev/null || echo 0)" -ge "$count" ] && return 0
    sleep 0.1
  done
  return 1
}

# open_window ID [TITLE]: opens a window with app id ID (empty: a window
# without one) and TITLE (default: ID) and waits until it is shown and, as
# sway does with a new window, has the focus.
open_window() {
  local id=$1 title=${2:-$1}
  local out="$work/window-${title:-none}.out"
  as_sway_user "$waylandwindow" "$id" "$title" > "$out" 2>&1 &
  wait_for_lines "$out" 1 || { cat "$out" >&2; return 1; }
  for _ in $(seq 100); do
    [ "$(sway_focused_app_id)" = "$id" ] && return 0
    sleep 0.1
  done
  echo "window '$id' did not get the focus" >&2
  return 1
}

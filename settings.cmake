# Every page address and portal identifier. Those under example.com are placeholders: edit them here and build again.

# The maker's own pages.
set(MAKER_SITE "https://www.example.com/")
set(MAKER_BLOG "https://blog.example.com/")
set(MAKER_DEVELOPER_PAGE "https://store.example.com/developer/latchkey")

# The share pages, to which a game adds its play page as a query.
set(GOOGLE_SHARE_PAGE "https://plus.google.com/share")
set(FACEBOOK_SHARE_PAGE "https://www.facebook.com/sharer.php")
set(TWITTER_SHARE_PAGE "https://twitter.com/home")

# The hub's links.
set(PUBLISHER_MICROBLOG "https://microblog.example.com/latchkey")
set(PUBLISHER_SOCIAL_PAGE "https://social.example.com/latchkey")
set(PUBLISHER_DEVELOPER_PAGE "https://store.example.com/developer/latchkey")
set(APP_STORE_PAGE "https://store.example.com/app/latchkey")

# The publisher at the games portal: a GUID in upper case, and a suffix of three characters.
set(PORTAL_USER_ID "00000000-0000-4000-8000-00000000A11C-s1")

# Each game's pages and its identifier at the portal (32 lower-case hexadecimal digits), in the order of the hub's
# slots. To change one value, set it again below the loop: set(quorrel_VIDEO "https://...").
set(SLOT_NAMES quorrel brimwick ostravel pellucine varnholt zindera crovanta lumbrisk ydrossel kestrune)
foreach(game IN LISTS SLOT_NAMES)
    set(${game}_PLAY_PAGE "https://www.example.com/play/${game}")
    set(${game}_WALKTHROUGH "https://www.example.com/walkthrough/${game}")
    set(${game}_HELP_PAGE "https://help.example.com/${game}")
    set(${game}_VIDEO "https://video.example.com/${game}")
    string(MD5 ${game}_PORTAL_ID ${game})
endforeach()
